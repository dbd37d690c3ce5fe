#pragma once

#include "game/core/game_inst.h"

namespace game::inline Kelpra {

class KMgrBehaviour;

struct KMsg {
    int eventId = 0;
};

/// A component that can be shown and hidden with hooks, and that reports to a manager.
class KMonoBehaviour : public Component {
public:
    virtual void Show();
    virtual void Hide();

    /// Hands the message to this component's manager.
    void SendMsg(const KMsg& msg);
    void SendEvent(int eventId) { SendMsg({eventId}); }

protected:
    virtual void ProcessMsg(int /*eventId*/, const KMsg& /*msg*/) {}
    /// Fills mPrivateMgr.
    virtual void SetupMgr() = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnBeforeDestroy() {}

    Handle<KMgrBehaviour> mPrivateMgr;

private:
    void OnDestroy() final;
};

class KMgrBehaviour : public KMonoBehaviour {
public:
    int mgrId();

protected:
    virtual void SetupMgrId() = 0;
    void SetupMgr() override { mPrivateMgr = this; }

    int mMgrId = 0;
};

}  // namespace game::inline Kelpra
