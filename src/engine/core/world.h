#pragma once

#include <map>

#include "engine/core/scene.h"

namespace engine {

/// Owns the objects and decides when their components are called. Only the engine itself uses it.
class World {
public:
    std::vector<std::unique_ptr<Object>> roots;
    std::map<std::string, SceneBuilder> scenes;
    std::map<std::string, TemplateBuilder> templates;
    std::string scene;
    std::string nextScene;
    int framesInScene = 0;

    void Build(const std::function<void()>& builder);
    void Register(Component& component);
    /// Creates, enables or disables the component, to match its own switch and its object's.
    void Refresh(Component& component);
    void Condemn(Object& object) { doomedObjects_.push_back(object); }
    void Condemn(Component& component) { doomedComponents_.push_back(component); }
    Component* Find(bool (*matches)(Component&)) const;

    void LoadPendingScene();
    void RunStarts();
    void RunFrame();
    void RunLateFrame();
    /// Starts what has just been created and destroys what is doomed, until neither is left.
    void Settle();
    void NotifyPause(bool paused);
    void NotifyQuit();
    void DestroyEverything();

private:
    void RunHook(void (Component::*hook)(), bool Component::*wanted);
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyDoomed();
    static void Retire(Component& component);

    std::vector<Handle<Component>> components_;  // Oldest first, like every list of components here.
    std::vector<Handle<Component>> tickers_;
    std::vector<Handle<Component>> underConstruction_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<Handle<Object>> doomedObjects_;
    std::uint64_t nextSequence_ = 0;
    int buildDepth_ = 0;
};

}  // namespace engine
