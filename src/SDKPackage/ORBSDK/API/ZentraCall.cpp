/*
 * Turns operations into static calls on one Java proxy class. The usual path is a check that logs
 * the first refused argument, then CallProxy with a method name and the arguments. Operations with
 * callbacks store them in the ZentraObject singleton before they call Java, which receives only
 * the name of a callback class and function, at initialisation. The handle to the Java class is
 * shared by all ZentraCall objects and is opened by the constructor, so nothing here can reach
 * Java before one has been built.
 */
#include "SDKPackage/ORBSDK/API/ZentraCall.h"

#include <optional>

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Services/Java.h"
#include "Engine/Utf16.h"
#include "SDKPackage/ORBSDK/API/KeyValueArray.h"
#include "SDKPackage/ORBSDK/API/Logger.h"
#include "SDKPackage/ORBSDK/API/ZentraObject.h"

using namespace Engine;
using ORBSDK::Util::Logger;

namespace {

// This class and the methods below are looked up by name at run time, so a rename on the Java side
// has to be repeated here by hand.
constexpr auto JavaClassName = "com.morv.hollen.ZentraProxy";

constexpr auto JavaClassStaticMethod_InitTrace = "initTrace";
constexpr auto JavaClassStaticMethod_DisableAccessPrivacyInformation = "disableAccessPrivacyInformation";
constexpr auto JavaClassStaticMethod_GetCustomerId = "getCustomerId";
constexpr auto JavaClassStaticMethod_SetCustomerId = "setCustomerId";
constexpr auto JavaClassStaticMethod_GetOpenId = "getOpenId";
constexpr auto JavaClassStaticMethod_GetUserId = "getUserId";
constexpr auto JavaClassStaticMethod_EnalbeDebugMode = "enalbeDebugMode";
constexpr auto JavaClassStaticMethod_LogMap = "logMap";
constexpr auto JavaClassStaticMethod_LogString = "logString";
constexpr auto JavaClassStaticMethod_LogKey = "logKey";
constexpr auto JavaClassStaticMethod_Count = "countKey";
[[maybe_unused]] constexpr auto JavaClassStaticMethod_LogReportWithServer = "logReportWithServer";
[[maybe_unused]] constexpr auto JavaClassStaticMethod_LogReport = "logReport";
// Both kinds of purchase report use the variants that take extra JSON, even when the caller's map
// is empty.
constexpr auto JavaClassStaticMethod_LogReportWithServerAndExtraJson = "logReportWithServerAndExtraJson";
constexpr auto JavaClassStaticMethod_LogReportWithExtraJson = "logReportWithExtraJson";
constexpr auto JavaClassStaticMethod_GuestLogin = "guestLogin";
constexpr auto JavaClassStaticMethod_HuaWeiLoginNonAuth = "huaWeiLoginNonAuth";
constexpr auto JavaClassStaticMethod_HuaWeiLogin = "huaWeiLogin";
constexpr auto JavaClassStaticMethod_CommonLogin = "commonLogin";
constexpr auto JavaClassStaticMethod_FacebookLogin = "facebookLogin";
constexpr auto JavaClassStaticMethod_TwitterLogin = "twitterLogin";
constexpr auto JavaClassStaticMethod_PortalLogin = "portalLogin";
// The constant's name and its string differ here, as they do for getDLData below; Java is asked
// for the string.
constexpr auto JavaClassStaticMethod_InitDruation = "initReport";
constexpr auto JavaClassStaticMethod_OnAppResume = "onAppResume";
constexpr auto JavaClassStaticMethod_OnAppPause = "onAppPause";
constexpr auto JavaClassStaticMethod_GetConversionData = "getConversionData";
constexpr auto JavaClassStaticMethod_GetDeepLinkData = "getDLData";
constexpr auto JavaClassStaticMethod_ShowHelper = "showHelper";
constexpr auto JavaClassStaticMethod_LoginWithZOQDK = "loginWithZOQDK";
constexpr auto JavaClassStaticMethod_GetPayUserLayer = "getPayUserLayer";
constexpr auto JavaClassStaticMethod_SetAFId = "setAFId";
constexpr auto JavaClassStaticMethod_GetUserAdLayer = "getUserAdLayer";
constexpr auto JavaClassStaticMethod_GetABTestData = "getABTestData";
constexpr auto JavaClassStaticMethod_SetFirebaseID = "setFirebaseId";

// A common Chinese character is one unit though three bytes in UTF-8, so 128 of them fit. Most
// emoji take two units or more, so at most 64 of those do.
constexpr std::size_t kLongestKey = 128;  // In UTF-16 units, as Java counts.

// The constructor opens it, so it is there whenever a ZentraCall is.
std::optional<JavaClass> jc;

// Result defaults to void, so only calls that want an answer name a type. If no ZentraCall has
// opened the class, value() throws std::bad_optional_access instead of using an empty optional.
template <class Result = void, class... Arguments>
Result CallProxy(const char* method, const Arguments&... arguments) {
    return jc.value().CallStatic<Result>(method, arguments...);
}

// Holds the text by reference, so it must not outlive the check that it is built for. The braced
// lists below last until the end of their full expression, which is long enough.
struct Argument {
    const char* name;
    const Text& value;
};

/// What an operation refuses, and the error line for the first argument that it refuses.
struct Rule {
    // Points to the test itself: Text::IsNull lets an empty text pass, Text::IsNullOrEmpty does
    // not.
    bool (Text::*refuses)() const;
    // Needs two places, filled with the operation and then the argument's name.
    const char* line;
};

// With guestLogin and playerId this gives "===> fail to call guestLogin(), playerId can't be
// null."
constexpr auto kCannotBeNull = "===> fail to call {}(), {} can't be null.";
constexpr auto kIsNullOrEmpty = "===> ZentraCall.{}(), error: the value of parameter {} is null or empty.";

// Stops at the first refusal, so a call logs one line even when several arguments are missing, and
// the order of the list decides which is named.
bool AllPass(Rule rule, const char* operation, std::initializer_list<Argument> arguments) {
    for (const auto& [name, value] : arguments) {
        if ((value.*rule.refuses)()) {
            // The pattern comes from the rule and is not a constant here, so it has to be marked
            // as a run-time one.
            Logger::LogError(format(runtime(rule.line), operation, name));
            return false;
        }
    }
    return true;
}

// Lets empty texts through; AllFilled refuses those as well.
bool AllPresent(const char* operation, std::initializer_list<Argument> arguments) {
    return AllPass({&Text::IsNull, kCannotBeNull}, operation, arguments);
}

// A caller can pass another `line` to change the wording without changing the test, as logZOQLogin
// does.
bool AllFilled(const char* operation, std::initializer_list<Argument> arguments, const char* line = kIsNullOrEmpty) {
    return AllPass({&Text::IsNullOrEmpty, line}, operation, arguments);
}

// Hands the condition back, so that a check and its error line fit into one && chain.
bool Require(bool condition, const char* errorLine) {
    if (!condition)
        Logger::LogError(errorLine);
    return condition;
}

// The null test comes first, so the conversion never runs on a null key; such a key is refused
// without a line. A key of exactly 128 units passes, one of 129 is refused with a line, and an
// empty one counts 0 units and passes.
bool IsValidKey(const Text& key) {
    return !key.IsNull() &&
           Require(ToUtf16(key.Str()).size() <= kLongestKey, "the key's length must be lower than 128.");
}

// Shared by both initialisers, so a refused id is logged under initTtraceSDK whichever of them was
// called.
bool AreValidIds(const Text& productId, const Text& channelId) {
    return AllFilled("initTtraceSDK", {{"productId", productId}, {"channelId", channelId}});
}

// Shared by both Huawei logins, so a null id in huaWeiLoginNonAuth is also logged under
// huaweiLogin.
bool AreValidHuaweiIds(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId) {
    return AllPresent("huaweiLogin",
                      {{"appId", appId}, {"cpId", cpId}, {"gameServerId", gameServerId}, {"playerId", playerId}});
}

// Tells Java which class and function to call back, along with the ids. The zone travels as an
// integer, 1 for domestic and 0 for anything else, so the Java method has to take an int and not a
// boolean.
void InitTrace(const Text& productId, const Text& channelId, bool domestic) {
    CallProxy(JavaClassStaticMethod_InitTrace, ZentraObject::Hollen_Callback_Class_Name,
              ZentraObject::Hollen_Callback_Function_Name, productId, channelId, domestic ? 1 : 0);
}

}  // namespace

ZentraCall::ZentraCall() {
    // Asked for before the Java class is opened, so that the holder of the callbacks is there
    // before a call can go out. The result is not needed here.
    ZentraObject::getInstance();
    // A second ZentraCall reuses the open class. If opening it throws, the optional stays empty
    // and the next constructor tries again.
    if (!jc) {
        Log::Info("===> ZentraCall instanced.");
        jc.emplace(JavaClassName);
    }
}

bool ZentraCall::initTtraceSDK(const Text& productId, const Text& channelId, Zone zone) {
    if (!AreValidIds(productId, channelId))
        return false;
    InitTrace(productId, channelId, zone == Zone::ZentraSDKZoneDomestic);
    return true;
}

bool ZentraCall::initTtraceSDKWithCallback(const Text& productId, const Text& channelId, ResultCallback success,
                                           ResultCallback fail) {
    if (!AreValidIds(productId, channelId))
        return false;
    // Stored before the request, so that an answer arriving while InitTrace still runs finds them.
    // Refused ids return earlier and leave the callbacks registered so far as they were.
    ZentraObject::getInstance()->setInitCallback(std::move(success), std::move(fail));
    Logger::LogError("api call initTtraceSDKWithCallback");
    // The false stands for not domestic, as this path has no zone parameter.
    InitTrace(productId, channelId, false);
    return true;
}

Text ZentraCall::enalbeDebugMode(bool isOpen) {
    CallProxy(JavaClassStaticMethod_EnalbeDebugMode, isOpen);
    return "";
}

void ZentraCall::becomeActive() {
    CallProxy(JavaClassStaticMethod_OnAppResume);
}

void ZentraCall::resignActive() {
    CallProxy(JavaClassStaticMethod_OnAppPause);
}

// A refused key drops the event, and the caller is not told, since the method returns nothing.
void ZentraCall::logKey(const Text& key) {
    if (IsValidKey(key))
        CallProxy(JavaClassStaticMethod_LogKey, key);
}

void ZentraCall::countKey(const Text& key) {
    if (IsValidKey(key))
        CallProxy(JavaClassStaticMethod_Count, key);
}

void ZentraCall::logString(const Text& key, const Text& value) {
    // The key is checked first, so a bad key does not also produce a line about the value. An
    // empty value is not null and is sent.
    if (IsValidKey(key) && Require(!value.IsNull(), "can't trace a null value."))
        CallProxy(JavaClassStaticMethod_LogString, key, value);
}

void ZentraCall::logDictionary(const Text& key, const TextMap& dic) {
    // The emptiness test also protects the conversion: dicationaryToString gives null for an empty
    // map, and that null would otherwise go to Java.
    if (IsValidKey(key) && Require(!dic.empty(), "can't trace a null dictionary."))
        CallProxy(JavaClassStaticMethod_LogMap, key, dicationaryToString(dic));
}

Text ZentraCall::getOpenId() {
    // The explicit Text sets the result type; without it the call would be made as void and the
    // answer lost.
    return CallProxy<Text>(JavaClassStaticMethod_GetOpenId);
}

Text ZentraCall::getUserId() {
    return CallProxy<Text>(JavaClassStaticMethod_GetUserId);
}

Text ZentraCall::getCustomerId() {
    return CallProxy<Text>(JavaClassStaticMethod_GetCustomerId);
}

void ZentraCall::setCustomerId(const Text& curstomerId) {
    if (AllPresent("setCustomerId", {{"curstomerId", curstomerId}}))
        CallProxy(JavaClassStaticMethod_SetCustomerId, curstomerId);
}

// Unlike setCustomerId, this has no check, so a null id is handed to CallProxy as it is.
void ZentraCall::setAFId(const Text& afid) {
    CallProxy(JavaClassStaticMethod_SetAFId, afid);
}

// Relies on its caller for the check: ZentraApi::setFirebaseId turns null and empty ids away, and
// a new caller would have to do the same.
void ZentraCall::setFirebaseId(const Text& id) {
    CallProxy(JavaClassStaticMethod_SetFirebaseID, id);
}

void ZentraCall::disableAccessPrivacyInformation() {
    CallProxy(JavaClassStaticMethod_DisableAccessPrivacyInformation);
}

void ZentraCall::initDurationReport(const Text& serverName, const Text& serverZone, const Text& uid, const Text& ggid) {
    if (AllPresent("initDurationReport",
                   {{"serverName", serverName}, {"serverZone", serverZone}, {"uid", uid}, {"ggid", ggid}})) {
        CallProxy(JavaClassStaticMethod_InitDruation, serverName, serverZone, uid, ggid);
        // Sends onAppResume after the setup, in addition to any that the app sends through
        // becomeActive() itself. A null argument skips both steps.
        becomeActive();
    }
}

void ZentraCall::showHelper(const Text& pid, const Text& channel) {
    CallProxy(JavaClassStaticMethod_ShowHelper, pid, channel);
}

void ZentraCall::getConversionData(const Text& afConversionData, ResultCallback success, ResultCallback fail) {
    // Registered first, so that an answer during the Java call meets these callbacks and not those
    // of the previous request. The requests below keep the same order.
    ZentraObject::getInstance()->setGetConversionDataCallback(std::move(success), std::move(fail));
    CallProxy(JavaClassStaticMethod_GetConversionData, afConversionData);
}

void ZentraCall::getDeepLinknData(const Text& afConversionData, ResultCallback success, ResultCallback fail) {
    ZentraObject::getInstance()->setGetDeepLinkDataCallback(std::move(success), std::move(fail));
    CallProxy(JavaClassStaticMethod_GetDeepLinkData, afConversionData);
}

void ZentraCall::getPayUserLayer(ResultCallback success, ResultCallback fail) {
    Logger::LogInfo("getPayUserLayer in tracecall");
    ZentraObject::getInstance()->setGetPayUserLayerCallback(std::move(success), std::move(fail));
    CallProxy(JavaClassStaticMethod_GetPayUserLayer);
}

void ZentraCall::getUserAdLayer(ResultCallback success, ResultCallback fail) {
    Logger::LogInfo("getUserAdLayer in tracecall");
    ZentraObject::getInstance()->setUserAdLayerCallback(std::move(success), std::move(fail));
    CallProxy(JavaClassStaticMethod_GetUserAdLayer);
}

void ZentraCall::getABTestData(ResultCallback success, ResultCallback fail) {
    Logger::LogInfo("getABTestData in tracecall");
    ZentraObject::getInstance()->setGetABTestDataCallback(std::move(success), std::move(fail));
    CallProxy(JavaClassStaticMethod_GetABTestData);
}

void ZentraCall::getABTestDataWithPlayerId(ResultCallback success, ResultCallback fail, const Text& playerId) {
    Logger::LogInfo("getABTestDataWithPlayerId in tracecall");
    ZentraObject::getInstance()->setGetABTestDataCallback(std::move(success), std::move(fail));
    // Asks for the same Java method name as getABTestData() with one argument more, so the proxy
    // class needs an overload for each form.
    CallProxy(JavaClassStaticMethod_GetABTestData, playerId);
}

void ZentraCall::getMeasureData(ResultCallback success, ResultCallback fail) {
    Logger::LogInfo("getMeasureData in tracecall");
    ZentraObject::getInstance()->setMeasureDataCallback(std::move(success), std::move(fail));
}

void ZentraCall::logReport(const Text& gameAccountId, const Text& iabPurchaseOriginalJson,
                           const Text& iabPurchaseSignature, const TextMap& dic) {
    if (AllPresent("logReport", {{"gameAccountId", gameAccountId},
                                 {"iabPurchaseOriginalJson", iabPurchaseOriginalJson},
                                 {"iabPurchaseSignature", iabPurchaseSignature}})) {
        // An empty map converts to null, which Or replaces, so the last argument is not null. A
        // map with level=5 goes out as { "array":[{"k":"level","v":"5"}]}.
        CallProxy(JavaClassStaticMethod_LogReportWithExtraJson, gameAccountId, iabPurchaseOriginalJson,
                  iabPurchaseSignature, dicationaryToString(dic).Or(""));
    }
}

void ZentraCall::logReportWithServer(const Text& gameAccountId, const Text& gameAccountServer,
                                     const Text& iabPurchaseOriginalJson, const Text& iabPurchaseSignature,
                                     const TextMap& dic) {
    if (AllPresent("logReportWithServer", {{"gameAccountId", gameAccountId},
                                           {"gameAccountServer", gameAccountServer},
                                           {"iabPurchaseOriginalJson", iabPurchaseOriginalJson},
                                           {"iabPurchaseSignature", iabPurchaseSignature}})) {
        // The server comes second, between the account and the purchase data. All five arguments
        // are of type Text, so a swapped pair would still compile.
        CallProxy(JavaClassStaticMethod_LogReportWithServerAndExtraJson, gameAccountId, gameAccountServer,
                  iabPurchaseOriginalJson, iabPurchaseSignature, dicationaryToString(dic).Or(""));
    }
}

void ZentraCall::guestLogin(const Text& playerId) {
    if (AllPresent("guestLogin", {{"playerId", playerId}}))
        CallProxy(JavaClassStaticMethod_GuestLogin, playerId);
}

void ZentraCall::portalLogin(const Text& playerId, const Text& portalId) {
    // A null playerId is logged as gameAccountId here and in the Facebook and Twitter logins,
    // while guestLogin logs it as playerId.
    if (AllPresent("portalLogin", {{"gameAccountId", playerId}, {"portalId", portalId}}))
        CallProxy(JavaClassStaticMethod_PortalLogin, playerId, portalId);
}

void ZentraCall::facebookLogin(const Text& playerId, const Text& openId, const Text& openToken) {
    if (AllPresent("facebookLogin", {{"gameAccountId", playerId}, {"openId", openId}, {"openToken", openToken}}))
        CallProxy(JavaClassStaticMethod_FacebookLogin, playerId, openId, openToken);
}

void ZentraCall::twitterLogin(const Text& playerId, const Text& twitterId, const Text& twitterUserName,
                              const Text& twitterAuthToken) {
    if (AllPresent("twitterLogin", {{"gameAccountId", playerId},
                                    {"twitterId", twitterId},
                                    {"twitterUserName", twitterUserName},
                                    {"twitterAuthToken", twitterAuthToken}})) {
        CallProxy(JavaClassStaticMethod_TwitterLogin, playerId, twitterId, twitterUserName, twitterAuthToken);
    }
}

void ZentraCall::huaWeiLoginNonAuth(const Text& appId, const Text& cpId, const Text& gameServerId,
                                    const Text& playerId) {
    if (AreValidHuaweiIds(appId, cpId, gameServerId, playerId))
        CallProxy(JavaClassStaticMethod_HuaWeiLoginNonAuth, appId, cpId, gameServerId, playerId);
}

void ZentraCall::huaweiLogin(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId,
                             const Text& playerSSign, const Text& playerLevel, const Text& ts,
                             const Text& displayname) {
    // The second check runs only if the first passes, so at most one line is logged. The display
    // name is in neither, because it may be null and is replaced in the call.
    if (AreValidHuaweiIds(appId, cpId, gameServerId, playerId) &&
        AllPresent("huaweiLogin", {{"playerSSign", playerSSign}, {"playerLevel", playerLevel}, {"ts", ts}})) {
        CallProxy(JavaClassStaticMethod_HuaWeiLogin, appId, cpId, gameServerId, playerId, playerSSign, playerLevel, ts,
                  displayname.Or(""));
    }
}

void ZentraCall::logCommonLogin(const Text& loginType, const Text& playerId, const Text& loginToken) {
    if (AllPresent("logCommonLogin", {{"loginType", loginType}, {"playerId", playerId}, {"loginToken", loginToken}}))
        CallProxy(JavaClassStaticMethod_CommonLogin, loginType, playerId, loginToken);
}

void ZentraCall::logZOQLogin(const Text& loginType, const Text& playerId, const Text& loginToken, const Text& ggid,
                             const Text& extensionJson) {
    // Refuses empty texts as well as null ones, although the chosen line speaks only of null. The
    // login token is not checked and goes out as it is. Java receives ggid before loginToken, the
    // reverse of this method's own parameters, and the compiler would not notice a swap.
    if (AllFilled("logZOQLogin", {{"loginType", loginType}, {"playerId", playerId}, {"ggid", ggid}}, kCannotBeNull))
        CallProxy(JavaClassStaticMethod_LoginWithZOQDK, loginType, playerId, ggid, loginToken, extensionJson);
}

void ZentraCall::logReportPlayIdForIap(const Text& playerId, const Text& receiptDataString, bool, const TextMap&) {
    // The check is made for its error line alone: the result is dropped and nothing goes to Java.
    AllFilled("logReportPlayIdForIap", {{"playerId", playerId}, {"receiptDataString", receiptDataString}});
}

void ZentraCall::logReportServerForIap(const Text& playerId, const Text& gameAccountServer,
                                       const Text& receiptDataString, bool, const TextMap&) {
    // Works the same way with three texts; the first one missing, in the order listed, is the one
    // named in the log.
    AllFilled(
        "logReportServerForIap",
        {{"playerId", playerId}, {"gameAccountServer", gameAccountServer}, {"receiptDataString", receiptDataString}});
}
