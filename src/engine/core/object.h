#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Whether a search also enters hidden objects.
enum class Reach { Visible, All };

/// What stays as it is when an object gets a new parent.
enum class Keep { Local, World };

/// A named place in the scene tree that carries components. Its parent owns it; the world owns the roots.
class Object : public Tracked {
public:
    /// A new root object of the current scene.
    static Object& Create(std::string name);
    Object& CreateChild(std::string name);
    ~Object();

    /// Removes it with everything below it at the end of the frame. Until then all of that is doomed.
    void Destroy();
    bool doomed() const { return doomed_; }

    /// Lets a root object survive scene loads.
    void KeepAcrossScenes() { persistent_ = true; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// 0 to 31; physics and cameras choose by it. Children do not inherit it.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// Its own switch; it is visible() when all its ancestors are shown too.
    bool shown() const { return shown_; }
    void setShown(bool shown);
    bool visible() const { return visible_; }

    // The tree.

    Handle<Object> parent() const { return parent_; }
    /// Makes it the last child of `parent`, or a root.
    void setParent(Handle<Object> parent, Keep keep = Keep::Local);

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const;
    /// A copy of the list, so that the caller may change the tree while walking it.
    std::vector<Handle<Object>> children() const;

    int siblingIndex() const;
    void setSiblingIndex(int index);

    /// The direct child of that name, or with "a/b" the child's child.
    Handle<Object> FindChild(std::string_view path) const;

    // Components.

    /// Inside a template or scene builder the component is created when the build ends; elsewhere at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Every T on this object and below it, parents first.
    template <class T>
    std::vector<Handle<T>> GetBelow(Reach reach = Reach::Visible) const {
        std::vector<Handle<T>> found;
        Visit(reach, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    /// The nearest T on this object or an ancestor.
    template <class T>
    Handle<T> GetAbove() const {
        if (auto own = Get<T>()) return own;
        return parent_ ? parent_->GetAbove<T>() : nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Placement within the parent.

    vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(vec3 position);
    const quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const quat& rotation);
    vec3 localAngles() const { return ToEuler(localRotation_); }
    void setLocalAngles(vec3 degrees) { setLocalRotation(FromEuler(degrees)); }
    vec3 localScale() const { return localScale_; }
    void setLocalScale(vec3 scale);

    /// The point of the parent from which localPosition is measured: zero, except for a widget, whose anchor it is.
    void setOrigin(vec3 origin);

    // Placement in the world.

    vec3 position() const { return worldMatrix()[3]; }
    void setPosition(vec3 position);
    void Move(vec3 worldOffset) { setPosition(position() + worldOffset); }
    quat rotation() const;
    void setRotation(const quat& rotation);
    vec3 forward() const { return rotation() * vec3(0, 0, 1); }
    const mat4& worldMatrix() const;

private:
    friend class World;

    explicit Object(std::string name) : name_(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void Visit(Reach reach, const std::function<void(Component&)>& visit) const;
    std::vector<std::unique_ptr<Object>>& siblings() const;
    std::unique_ptr<Object> Detach();
    void Doom();
    void UpdateVisibility();
    void SpreadVisibility(std::vector<Handle<Component>>& affected);
    void InvalidateWorldMatrix();

    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool shown_ = true;
    bool visible_ = true;
    bool doomed_ = false;
    bool persistent_ = false;

    vec3 origin_;
    vec3 localPosition_;
    quat localRotation_;
    vec3 localScale_{1};
    mutable mat4 worldMatrix_;
    mutable bool worldMatrixStale_ = true;
};

}  // namespace engine
