#include "Boot/Tools/FBManager.h"

#include "Boot/Tools/EventCenter.h"
#include "Engine/Log.h"

using namespace Engine;

void FBManager::WakeUp() {
    MonoSingleton::WakeUp();
    Owner()->KeepAcrossSceneLoads();
    Init();
}

void FBManager::OnPause(bool pause) {
    if (!pause)
        Init();
}

void FBManager::Init() {
    if (auto& sdk = SocialLoginSdk::Current(); !sdk.IsInitialized())
        sdk.Init(Bind(this, &FBManager::InitCallback));
}

void FBManager::InitCallback() {
    if (auto& sdk = SocialLoginSdk::Current(); sdk.IsInitialized())
        sdk.ActivateApp();
    else
        Log::Error("Facebook Init Fail!");
}

void FBManager::Login(std::vector<std::string> permissions) {
    SocialLoginSdk::Current().LogInWithReadPermissions(std::move(permissions), Bind(this, &FBManager::LoginCallback));
}

void FBManager::LogOut() {
    if (auto& sdk = SocialLoginSdk::Current(); sdk.IsLoggedIn())
        sdk.LogOut();
}

void FBManager::LoginCallback(const LoginResult& loginResult) {
    Log::Info(SocialLoginSdk::Current().IsLoggedIn() ? "Facebook Login Success" : "Facebook Login fail");
    EventCenter::Boardcast(FacebookEvent::Login, loginResult);
}
