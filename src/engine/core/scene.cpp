/*
 * Offers free functions over the one World that Local<World>() returns, which holds the builders
 * by name, the roots and the current scene. Defining only stores a builder, and LoadScene only
 * notes a name, whose builder World::LoadPendingScene runs early in a later Step. Instantiate runs
 * its template at once, but inside World::Build, so the new components wait until the outermost
 * build ends.
 */
#include "engine/core/scene.h"

#include <stdexcept>

#include "engine/core/local.h"
#include "engine/core/world.h"

namespace engine {

void DefineScene(std::string name, SceneBuilder builder) {
    Local<World>().scenes[std::move(name)] = std::move(builder);
}

bool HasScene(const std::string& name) {
    return Local<World>().scenes.contains(name);
}

void LoadScene(const std::string& name) {
    // Checked here so that a wrong name fails in the caller, not later in World::LoadPendingScene.
    if (!HasScene(name)) throw std::runtime_error("there is no scene named " + name);
    Local<World>().nextScene = name;
}

const std::string& currentScene() {
    return Local<World>().scene;
}

bool sceneLoadPending() {
    return !Local<World>().nextScene.empty();
}

int framesInScene() {
    return Local<World>().framesInScene;
}

void DefineTemplate(std::string path, TemplateBuilder builder) {
    Local<World>().templates[std::move(path)] = std::move(builder);
}

bool HasTemplate(const std::string& path) {
    return Local<World>().templates.contains(path);
}

Object& Instantiate(const std::string& path, Handle<Object> parent) {
    if (!HasTemplate(path)) throw std::runtime_error("there is no template at " + path);
    // "ui/button" gives "button". Without a slash, rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole path.
    std::string name = path.substr(path.rfind('/') + 1);
    Object& root = parent ? parent->CreateChild(std::move(name)) : Object::Create(std::move(name));
    Build([&] {
        try {
            Local<World>().templates.at(path)(root);
        } catch (...) {
            // Dooms the root before World::Build gets to the components that the failed template
            // added.
            root.Destroy();
            throw;
        }
    });
    return root;
}

void Build(const std::function<void()>& builder) {
    Local<World>().Build(builder);
}

std::vector<Handle<Object>> RootObjects() {
    std::vector<Handle<Object>> all;
    for (const auto& root : Local<World>().roots) all.push_back(*root);
    return all;
}

Component* FindComponent(bool (*matches)(Component&)) {
    return Local<World>().Find(matches);
}

}  // namespace engine
