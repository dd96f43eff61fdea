#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Services/Service.h"
#include "Engine/Text.h"

namespace Engine {

struct LoginResult {
    /// Null unless the login succeeded.
    Text userId = nullptr;
    std::vector<std::string> grantedPermissions = {};
    /// Null unless the login failed.
    Text error = nullptr;
    bool cancelled = false;
};

/// Logs the player in at a social network. Callbacks come on the main thread, on a later frame.
class ONE_PER_PROCESS SocialLoginSdk : public Service<SocialLoginSdk> {
public:
    using LoginCallback = std::function<void(const LoginResult&)>;

    virtual bool IsInitialized() const = 0;
    /// `ended` is called after a failure too.
    virtual void Init(std::function<void()> ended) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback ended) = 0;
    virtual void LogOut() = 0;
};

}  // namespace Engine
