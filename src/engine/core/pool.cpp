/*
 * Lends out copies of templates and takes them back hidden, so that Spawn builds a new one only
 * when no spare is left. The index kind ties a copy to its template: names_[kind] is what callers
 * ask for and paths_[kind] is what gets instantiated. Copies that were destroyed or doomed leave
 * the list at the next Spawn of a known name.
 */
#include "engine/core/pool.h"

#include "engine/core/scene.h"

namespace engine {

Handle<Pool> Pool::Find(const std::string& name) {
    for (const auto& root : RootObjects()) {
        for (const auto& pool : root->GetBelow<Pool>()) {
            if (pool->name_ == name && !pool->doomed()) return pool;
        }
    }
    return nullptr;
}

void Pool::AddTemplate(const std::string& path, int spares) {
    paths_.push_back(path);
    // For "cars/red" this is "red". Without a slash, npos + 1 wraps to 0 and keeps the whole path.
    names_.push_back(path.substr(path.rfind('/') + 1));
    for (int i = 0; i < spares; ++i) MakeCopy(paths_.size() - 1);
}

void Pool::MakeCopy(std::size_t kind) {
    Build([&] {
        Object& copy = Instantiate(paths_[kind], object());
        copy.setShown(false);
        copies_.push_back({copy, kind});
    });
}

Handle<Object> Pool::Spawn(const std::string& templateName) {
    const std::size_t kind = std::find(names_.begin(), names_.end(), templateName) - names_.begin();
    if (kind == names_.size()) return nullptr;

    std::erase_if(copies_, [](const Copy& copy) { return !copy.object || copy.object->doomed(); });
    const auto isSpare = [kind](const Copy& copy) { return copy.kind == kind && !copy.out; };
    if (std::none_of(copies_.begin(), copies_.end(), isSpare)) MakeCopy(kind);

    // Looked up only now, since MakeCopy may move the vector's storage.
    Copy& spare = *std::find_if(copies_.begin(), copies_.end(), isSpare);
    spare.out = true;
    const Handle<Object> copy = spare.object;
    copy->setShown(true);
    return copy;
}

void Pool::Despawn(Object& copy) {
    const auto entry = std::find_if(copies_.begin(), copies_.end(), [&](auto& c) { return c.object.get() == &copy; });
    // Clearing the flag here makes a second Despawn of the same copy do nothing.
    if (entry == copies_.end() || !std::exchange(entry->out, false)) return;
    copy.setShown(false);
    // Whoever had the copy may have moved it elsewhere in the tree.
    copy.setParent(object());
}

void Pool::DespawnAll() {
    for (const auto& copy : spawned()) Despawn(*copy);
}

std::vector<Handle<Object>> Pool::spawned() const {
    std::vector<Handle<Object>> out;
    for (const Copy& copy : copies_) {
        if (copy.out && copy.object) out.push_back(copy.object);
    }
    return out;
}

}  // namespace engine
