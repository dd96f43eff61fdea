#pragma once

#include <string>
#include <vector>

#include "Boot/Tools/MonoSingleton.h"
#include "Engine/Services/SocialLoginSdk.h"

/// The bus event at the end of every login, successful or not. It carries the `Engine::LoginResult`.
enum class FacebookEvent { Login };

/// The social login manager. It starts the SDK as it wakes up and, until that has worked, at each return to the
/// foreground.
class ONE_PER_PROCESS FBManager : public MonoSingleton<FBManager> {
public:
    void Login(std::vector<std::string> permissions);
    void LogOut();

protected:
    void WakeUp() override;

private:
    void OnPause(bool pause) override;
    void Init();
    void InitCallback();
    void LoginCallback(const Engine::LoginResult& loginResult);
};
