#pragma once

#include <any>
#include <map>
#include <string>

#include "Boot/Tools/MonoSingleton.h"

enum class FirebaseMsg {
    None,
    Token,
    FireMsgData,
    CloudLoadDataSuc,
    CloudLoadDataFaile,
    CloudSaveSuccess,
    CloudSaveFaile,
    FireAuth,
    Max
};

/// Holds the place of a cloud service, so that a game which calls it still runs: nothing is saved, loaded or sent.
/// Unlike the other managers, it goes with its scene.
class ONE_PER_PROCESS FirebaseMgr : public MonoSingleton<FirebaseMgr> {
    using Text = Engine::Text;

public:
    void SaveData(const Text& /*userId*/, const Text& /*jsonData*/) {}
    Text LoadData(const Text& /*userId*/) { return ""; }
    void FirebaseLogEvent(const Text& /*eventName*/, const std::map<std::string, std::any>& /*parameters*/ = {}) {}

private:
    void SignInAnonymously() {}
    void GetFCMToken() {}
};
