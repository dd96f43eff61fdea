// Feeds libFuzzer's bytes to the decoder of outside input that the variable DECODER names: see scripts/fuzz.sh.

#include <cstdlib>
#include <map>

#include "Host/Content/Format/BundleArchive.h"
#include "Host/Content/Format/Catalog.h"
#include "Host/Content/Format/TemplateJson.h"
#include "SDKPackage/KVSDK/API/KVSDKNativeCallback.h"
#include "SDKPackage/ORBSDK/API/ZentraObject.h"

using namespace Host;

namespace {

// The callbacks are set before the message goes in, so that one which names a callback has
// something to run.
void Analytics(std::string_view message) {
    const auto ignore = [](const Engine::Text&) {};
    ZentraObject::getInstance()->setInitCallback(ignore, ignore);
    ZentraObject::getInstance()->setGetDeepLinkDataCallback(ignore, ignore);
    ZentraObject::getInstance()->onNativeCallback(message);
}

void Ads(std::string_view message) {
    const auto ignore = [](const auto&...) {};
    const auto receiver = Vantor::KVSDKNativeCallback::getInstance();
    receiver->setInitSDKCallback(ignore);
    receiver->setRewardCallback(ignore, ignore, ignore, ignore);
    receiver->onNativeCallback(message);
}

// No mutation gets past the signature, so the text behind it is also read as if it had.
void CatalogFile(std::string_view file) {
    // Read on the first input and kept for all later ones.
    static const auto key = SigningKey::ReadPublic(std::getenv("PUBLIC_KEY"));
    try {
        Catalog::Open(file, key);
    } catch (const std::exception&) {
        // Skips the first line. Without a newline, npos + 1 wraps to 0 and the whole input is
        // read. What this handler throws leaves the function and counts as a refusal.
        const Catalog catalog = Catalog::FromJson(file.substr(file.find('\n') + 1));
        TotalSize(catalog.Select({"dll", "meta"}));
        // Aborting makes libFuzzer report the input; an exception would pass for a refusal.
        if (catalog.Locate("dll").bundle.FileName().find("../") == 0)
            std::abort();
    }
}

// These run outside the try below, so an exception from one ends the process and is reported as a
// crash.
const std::map<std::string_view, void (*)(std::string_view)> kThatNeverThrow{{"analytics", Analytics}, {"ads", Ads}};

const std::map<std::string_view, void (*)(std::string_view)> kThatRefuseByThrowing{
    {"catalog", CatalogFile},
    {"bundle", [](std::string_view bytes) { BundleArchive::Read(bytes, "Assets/Dll/Meta/Json.dll.bytes"); }},
    {"template", [](std::string_view json) { ParseTemplate(json); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // DECODER must be set, since a string_view cannot be built from null.
    static const std::string_view name = std::getenv("DECODER");
    if (kThatNeverThrow.contains(name)) {
        kThatNeverThrow.at(name)({bytes, size});
        return 0;
    }
    // Looked up outside the try: a name in neither table ends the run with out_of_range instead of
    // passing as a refused input.
    const auto decode = kThatRefuseByThrowing.at(name);
    try {
        decode({bytes, size});
    } catch (const std::exception&) {
        // Refused.
    }
    return 0;
}
