#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Keeps hidden copies of a few templates below its object, to be used again and again.
class Pool : public Component {
public:
    /// The pool of that name in the loaded scene.
    static Handle<Pool> Find(const std::string& name);

    explicit Pool(std::string name) : name_(std::move(name)) {}

    /// Offers the template under the last piece of its path, and builds `spares` copies now so that no frame has to.
    void AddTemplate(const std::string& path, int spares = 0);
    const std::vector<std::string>& templateNames() const { return names_; }

    /// Shows a copy as a child of the pool's object. None when the pool has no template of that name.
    Handle<Object> Spawn(const std::string& templateName);
    /// Hides the copy and takes it back. Anything that is not out of this pool is left alone.
    void Despawn(Object& copy);
    void DespawnAll();
    /// The copies that are out, in the order the pool made them.
    std::vector<Handle<Object>> spawned() const;

private:
    struct Copy {
        Handle<Object> object;
        std::size_t kind;
        bool out = false;
    };

    void MakeCopy(std::size_t kind);

    std::string name_;
    std::vector<std::string> names_;
    std::vector<std::string> paths_;
    std::vector<Copy> copies_;
};

}  // namespace engine
