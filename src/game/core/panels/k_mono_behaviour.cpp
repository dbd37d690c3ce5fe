/*
 * Runs the show, hide and destroy hooks in a fixed order around each state change.
 */
#include "game/core/panels/k_mono_behaviour.h"

#include "engine/core/log.h"

namespace game::inline Kelpra {

void KMonoBehaviour::Show() {
    setShown(true);
    OnShow();
}

void KMonoBehaviour::Hide() {
    // OnHide still finds the component shown.
    OnHide();
    setShown(false);
    Log("On Hide:{0}", object().name());
}

void KMonoBehaviour::SendMsg(const KMsg& msg) {
    if (!mPrivateMgr) SetupMgr();
    mPrivateMgr->ProcessMsg(msg.eventId, msg);
}

void KMonoBehaviour::OnDestroy() {
    // The hook runs while the manager handle is still set.
    OnBeforeDestroy();
    mPrivateMgr = nullptr;
}

int KMgrBehaviour::mgrId() {
    SetupMgrId();
    return mMgrId;
}

}  // namespace game::inline Kelpra
