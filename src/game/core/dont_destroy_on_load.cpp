/*
 * Decides by object name whether a newly created object is kept or destroyed.
 */
#include "game/core/dont_destroy_on_load.h"

#include <map>

namespace game {
namespace {

struct KeptObjects {
    std::map<std::string, Handle<Object>> s_instances;
};

}  // namespace

void DontDestroyOnLoad::OnCreate() {
    // emplace inserts nothing when the name is taken, and its second is then false. Names are not
    // erased, so one stays taken even after its object is gone.
    if (Local<KeptObjects>().s_instances.emplace(object().name(), object()).second) {
        object().KeepAcrossScenes();
    } else {
        object().Destroy();
    }
}

}  // namespace game
