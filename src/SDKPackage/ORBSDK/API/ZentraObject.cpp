/*
 * Turns one message from the native side into at most one call of a stored callback. The setters
 * fill slots in pairs, success and fail, and have to run before the answer arrives. `OnMessage`
 * accepts a single method name, `onNativeCallback` decodes the text and looks its function name up
 * in a route table, and `Answer` empties the slot it is given and runs what was in it. A kind of
 * request has one pair of slots, so a second request of that kind takes over the pair of the
 * first.
 */
#include "SDKPackage/ORBSDK/API/ZentraObject.h"

#include <tuple>
#include <utility>

#include "Engine/Format.h"
#include "SDKPackage/CallbackObject.h"
#include "SDKPackage/ORBSDK/API/Logger.h"

using namespace Engine;
using ORBSDK::Util::Logger;

namespace {

using Name = std::string_view;
// `FindRoute` compares these texts with a message's function name byte for byte, case included; a
// name that differs in one letter ends as an unknown function.
constexpr Name Hollen_Callback_Message_Function_ORBSDK_INIT_Succeed = "ORBSDK_INIT_Succeed";
constexpr Name Hollen_Callback_Message_Function_ORBSDK_INIT_Fail = "ORBSDK_INIT_Fail";
constexpr Name Hollen_Callback_Message_Function_Appsflyer_OnConversionDataSuccess = "AF_OnConversionDataSuccess";
constexpr Name Hollen_Callback_Message_Function_Appsflyer_OnConversionDataFail = "AF_OnConversionDataFail";
constexpr Name Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataSuccess = "OnUserDLDataSuccess";
constexpr Name Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataFail = "OnUserDLDataFail";
constexpr Name Hollen_Callback_Message_Function_OnPayUserLayerSuccess = "OnPayUserLayerSuccess";
constexpr Name Hollen_Callback_Message_Function_OnPayUserLayerFail = "OnPayUserLayerFail";
constexpr Name Hollen_Callback_Message_Function_OnMeasureSuccess = "OnMeasureDataSuccess";
constexpr Name Hollen_Callback_Message_Function_OnMeasureFail = "OnMeasureDataFail";
constexpr Name Hollen_Callback_Message_Function_onUserAdLayer_Success = "OnUserAdLayerSuccess";
constexpr Name Hollen_Callback_Message_Function_OnUserAdLayer_Fail = "OnUserAdLayerFail";
constexpr Name Hollen_Callback_Message_Function_onABTestData_Success = "OnABTestDataSuccess";
constexpr Name Hollen_Callback_Message_Function_onABTestData_Fail = "OnABTestDataFail";
// A second pair of init names that leads to the same two slots as the `ORBSDK_INIT_` pair. If both
// successes arrive, the first takes the callback, and the second finds the slot empty and logs an
// error.
constexpr Name Hollen_Callback_Message_Function_onInit_Success = "OnOrbsdkInitSuccess";
constexpr Name Hollen_Callback_Message_Function_onInit_Fail = "OnOrbsdkInitFail";

}  // namespace

// Ties a message's function name to the slot that answers it.
struct ZentraObject::Route {
    Name function;
    // A pointer to member, so that one constant table serves any object; `Answer` binds it with
    // `this->*`.
    ResultCallback ZentraObject::*slot;
    Name slotName;
};

// The result points into a static table and stays valid; null means that no name matched.
const ZentraObject::Route* ZentraObject::FindRoute(Name function) {
// Makes the member pointer and its spelling from one word, so the name in the error line can't
// drift from the slot.
#define SLOT(field) &ZentraObject::field, #field
    static constexpr Route routes[] = {
        {Hollen_Callback_Message_Function_Appsflyer_OnConversionDataSuccess, SLOT(getConversionDataSucceedCallback)},
        {Hollen_Callback_Message_Function_Appsflyer_OnConversionDataFail, SLOT(getConversionDataFailCallback)},
        {Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataSuccess, SLOT(getDeepLinkDataSucceedCallback)},
        {Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataFail, SLOT(getDeepLinkDataFailCallback)},
        {Hollen_Callback_Message_Function_OnPayUserLayerSuccess, SLOT(getPayUserLayerSucceedCallback)},
        {Hollen_Callback_Message_Function_OnPayUserLayerFail, SLOT(getPayUserLayerFailCallback)},
        {Hollen_Callback_Message_Function_onABTestData_Success, SLOT(getAbTestDataSucceedCallback)},
        {Hollen_Callback_Message_Function_onABTestData_Fail, SLOT(getAbTestDataFailCallback)},
        {Hollen_Callback_Message_Function_ORBSDK_INIT_Succeed, SLOT(getInitSuccessCallback)},
        {Hollen_Callback_Message_Function_ORBSDK_INIT_Fail, SLOT(getInitFailCallback)},
        {Hollen_Callback_Message_Function_onInit_Success, SLOT(getInitSuccessCallback)},
        {Hollen_Callback_Message_Function_onInit_Fail, SLOT(getInitFailCallback)},
        {Hollen_Callback_Message_Function_onUserAdLayer_Success, SLOT(getUserAdLayerSucceedCallback)},
        {Hollen_Callback_Message_Function_OnUserAdLayer_Fail, SLOT(getUserAdLayerFailCallback)},
        {Hollen_Callback_Message_Function_OnMeasureSuccess, SLOT(getMeasureDataSuccessCallback)},
        {Hollen_Callback_Message_Function_OnMeasureFail, SLOT(getMeasureDataFailCallback)},
    };
#undef SLOT
    for (const auto& route : routes) {
        if (route.function == function)
            return &route;
    }
    return nullptr;
}

Ref<ZentraObject> ZentraObject::instance;

Ref<ZentraObject> ZentraObject::getInstance() {
    return EnsureCallbackObject(instance, Hollen_Callback_Class_Name);
}

void ZentraObject::setInitCallback(ResultCallback success, ResultCallback fail) {
    // Assigns through references, element by element, so the order of the names matters. An empty
    // function clears its slot, and the answer is then logged as an error instead of delivered.
    std::tie(getInitSuccessCallback, getInitFailCallback) = std::tie(success, fail);
}

void ZentraObject::setGetConversionDataCallback(ResultCallback success, ResultCallback fail) {
    std::tie(getConversionDataSucceedCallback, getConversionDataFailCallback) = std::tie(success, fail);
}

void ZentraObject::setGetDeepLinkDataCallback(ResultCallback success, ResultCallback fail) {
    std::tie(getDeepLinkDataSucceedCallback, getDeepLinkDataFailCallback) = std::tie(success, fail);
}

void ZentraObject::setGetABTestDataCallback(ResultCallback success, ResultCallback fail) {
    std::tie(getAbTestDataSucceedCallback, getAbTestDataFailCallback) = std::tie(success, fail);
}

void ZentraObject::setGetPayUserLayerCallback(ResultCallback success, ResultCallback fail) {
    std::tie(getPayUserLayerSucceedCallback, getPayUserLayerFailCallback) = std::tie(success, fail);
}

void ZentraObject::setUserAdLayerCallback(ResultCallback success, ResultCallback fail) {
    std::tie(getUserAdLayerSucceedCallback, getUserAdLayerFailCallback) = std::tie(success, fail);
}

void ZentraObject::setMeasureDataCallback(ResultCallback success, ResultCallback fail) {
    std::tie(getMeasureDataSuccessCallback, getMeasureDataFailCallback) = std::tie(success, fail);
}

// False is for a foreign method name. True says only that the message was taken, even if it ran no
// callback.
bool ZentraObject::OnMessage(std::string_view method, const Text& message) {
    if (method != Hollen_Callback_Function_Name)
        return false;
    onNativeCallback(message);
    return true;
}

void ZentraObject::onNativeCallback(const Text& message) {
    Logger::LogInfo(message);
    const auto answer = NativeCallbackMessage::Decode(message);
    // Only this shape is reported here; another message without a function name stops at the null
    // check below.
    if (answer.shape == NativeCallbackMessage::Shape::WithoutFunction)
        Logger::LogError(format("json string don't include func key :{}", Hollen_Callback_Message_Key_Function));
    if (answer.function.IsNull())
        return;

    Logger::LogInfo(format("===> onTargetCallback function: {}, msg:{}", answer.function, answer.parameter));
    if (const Route* route = FindRoute(answer.function.Str()))
        Answer(*route, answer.parameter);
    else
        Logger::LogError(format("===> onTargetCallback unkown function:{}", answer.function));
}

void ZentraObject::Answer(const Route& route, const Text& parameter) {
    const bool isDeepLink = route.function == Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataSuccess;
    if (isDeepLink)
        Logger::LogInfo("Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataSuccessk");

    // Taken out first: the callback may store its successor in this slot.
    const auto callback = std::exchange(this->*route.slot, nullptr);
    // Empty after an earlier answer, or if no callback was stored: the second of two
    // `OnPayUserLayerFail` messages logs `getPayUserLayerFailCallback` and stops here.
    if (!callback) {
        Logger::LogError(format("===> can't run {}(), no delegate object.", route.slotName));
        return;
    }
    if (isDeepLink)
        Logger::LogInfo("deeplink getDeepLinkDataSucceedCallback");
    // `ORBSDK_INIT_Succeed` hands over a fixed text whatever its parameter, while
    // `OnOrbsdkInitSuccess` passes its own on. Only the answered slot was emptied; the other
    // callback of the pair stays until its own answer or the next setter call.
    callback(route.function == Hollen_Callback_Message_Function_ORBSDK_INIT_Succeed ? "init success" : parameter);
}
