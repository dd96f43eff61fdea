#include "Host/Sdks/OfflineSocialLogin.h"

#include "Engine/Async/Wait.h"

using namespace Engine;

namespace Host {

void OfflineSocialLogin::Init(std::function<void()> ended) {
    AnswerInit(std::move(ended)).Forget();
}

Task<> OfflineSocialLogin::AnswerInit(std::function<void()> ended) {
    co_await NextFrame();
    initialized = outcome != Outcome::Fail;
    ended();
}

void OfflineSocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback ended) {
    AnswerLogin(std::move(permissions), std::move(ended)).Forget();
}

Task<> OfflineSocialLogin::AnswerLogin(std::vector<std::string> permissions, LoginCallback ended) {
    co_await NextFrame();
    LoginResult result;
    if (!initialized)
        result.error = "the SDK is not initialised";
    else if (outcome == Outcome::Fail)
        result.error = "the login failed";
    else if (outcome == Outcome::Cancel)
        result.cancelled = true;
    else
        result = {"offline-player", std::move(permissions)};
    loggedIn = !result.userId.IsNull();
    ended(result);
}

}  // namespace Host
