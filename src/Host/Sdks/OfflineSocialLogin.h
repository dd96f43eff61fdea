#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Services/SocialLoginSdk.h"

namespace Host {

/// A social login SDK without a network behind it: it knows one player, who grants whatever is asked.
class OfflineSocialLogin final : public Engine::SocialLoginSdk {
public:
    enum class Outcome { Succeed, Fail, Cancel };

    /// How requests end from now on. An initialisation cannot be cancelled, and then succeeds.
    Outcome outcome = Outcome::Succeed;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> ended) override;
    void ActivateApp() override { ++activations; }

    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback ended) override;
    void LogOut() override { loggedIn = false; }

    int Activations() const { return activations; }

private:
    Engine::Task<> AnswerInit(std::function<void()> ended);
    Engine::Task<> AnswerLogin(std::vector<std::string> permissions, LoginCallback ended);

    bool initialized = false;
    bool loggedIn = false;
    int activations = 0;
};

}  // namespace Host
