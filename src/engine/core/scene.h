#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

// Scenes and templates are code: builders that make objects, add components and fill their fields. No component is
// called while a builder runs; when the outermost builder returns, all of them are created in the order added.
namespace engine {

using SceneBuilder = std::function<void()>;
using TemplateBuilder = std::function<void(Object& root)>;

void DefineScene(std::string name, SceneBuilder builder);
bool HasScene(const std::string& name);

/// Replaces the scene once the current frame has been drawn. Throws when there is no such scene.
void LoadScene(const std::string& name);
const std::string& currentScene();
bool sceneLoadPending();
/// How many whole frames the current scene has run.
int framesInScene();

void DefineTemplate(std::string path, TemplateBuilder builder);
bool HasTemplate(const std::string& path);

/// Builds a copy of the template, named after the last piece of its path, as the last child of `parent` or as a root.
/// Throws, leaving nothing behind, when there is no such template.
Object& Instantiate(const std::string& path, Handle<Object> parent = nullptr);

/// Runs `builder` like a template's, for components that need their fields filled before they are created.
void Build(const std::function<void()>& builder);

/// The root objects, oldest first.
std::vector<Handle<Object>> RootObjects();

/// The oldest component that is on a visible object, is not doomed and satisfies `matches`.
Component* FindComponent(bool (*matches)(Component&));

template <class T>
Handle<T> FindComponent() {
    return static_cast<T*>(FindComponent([](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
}

}  // namespace engine
