#pragma once

#include <string>

/// What differs from one studio's app to the next. The app fills it in before it loads the boot scene, and a manager
/// takes its values when it is constructed.
struct BootSettings {
    static BootSettings& Current();

    // Scheme and host, without a trailing slash.
    std::string contentUrl;
    std::string storeUrl = "https://store.example";

    // At the analytics service.
    std::string productId = "1000001";
    std::string channelId = "10001";

    // At the attribution service. The key is a secret.
    std::string attributionDevKey;
    std::string attributionAppId = "1000000001";
};
