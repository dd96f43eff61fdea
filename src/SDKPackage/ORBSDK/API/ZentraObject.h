#pragma once

#include "Engine/Scene/Component.h"
#include "SDKPackage/NativeCallbackMessage.h"
#include "SDKPackage/ResultCallback.h"

/// Receives the analytics SDK's answers, and hands each to the callback that was stored for it. A callback runs once.
class ZentraObject : public Engine::Component {
public:
    static constexpr auto Hollen_Callback_Class_Name = "ZentraSDK_Callback_Object";
    static constexpr auto Hollen_Callback_Function_Name = NativeCallbackMessage::kMethod;
    static constexpr auto Hollen_Callback_Message_Key_Function = NativeCallbackMessage::kFunctionKey;
    static constexpr auto Hollen_Callback_Message_Key_Parameter = NativeCallbackMessage::kParameterKey;

    static Engine::Ref<ZentraObject> getInstance();

    // Each replaces both callbacks of its pair, whether or not their answer has come.
    void setInitCallback(ResultCallback success, ResultCallback fail);
    void setGetConversionDataCallback(ResultCallback success, ResultCallback fail);
    void setGetDeepLinkDataCallback(ResultCallback success, ResultCallback fail);
    void setGetABTestDataCallback(ResultCallback success, ResultCallback fail);
    void setGetPayUserLayerCallback(ResultCallback success, ResultCallback fail);
    void setUserAdLayerCallback(ResultCallback success, ResultCallback fail);
    void setMeasureDataCallback(ResultCallback success, ResultCallback fail);

    /// A message of the wrong shape runs no callback and empties no slot.
    void onNativeCallback(const Engine::Text& message);

private:
    struct Route;
    static const Route* FindRoute(std::string_view function);

    bool OnMessage(std::string_view method, const Engine::Text& message) override;
    void Answer(const Route& route, const Engine::Text& parameter);

    static Engine::Ref<ZentraObject> instance;

    ResultCallback getConversionDataSucceedCallback, getConversionDataFailCallback;
    ResultCallback getDeepLinkDataSucceedCallback, getDeepLinkDataFailCallback;
    ResultCallback getPayUserLayerSucceedCallback, getPayUserLayerFailCallback;
    ResultCallback getUserAdLayerSucceedCallback, getUserAdLayerFailCallback;
    ResultCallback getAbTestDataSucceedCallback, getAbTestDataFailCallback;
    ResultCallback getInitSuccessCallback, getInitFailCallback;
    ResultCallback getMeasureDataSuccessCallback, getMeasureDataFailCallback;
};
