/*
 * Sorts a callback's JSON text into one of three shapes, and hands over its fields only when both
 * could be read.
 */
#include "SDKPackage/NativeCallbackMessage.h"

NativeCallbackMessage NativeCallbackMessage::Decode(const Engine::Text& json) {
    auto members = Engine::JsonObject::Parse(json.Str());
    if (!members)
        return {Shape::Malformed};
    // Tested before the fields are read, so that a missing function name is told apart from an
    // unreadable one.
    if (!members->Has(kFunctionKey))
        return {Shape::WithoutFunction};

    auto function = members->GetText(kFunctionKey);
    auto parameter = members->GetText(kParameterKey);
    if (!function || !parameter)
        return {Shape::Malformed};
    return {Shape::Complete, std::move(*function), std::move(*parameter), std::move(*members)};
}
