#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Assets/Texture.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Something that takes up the rectangle of its owner's `RectTransform`.
class Widget : public Component {};

/// A sprite tinted by `color`, or else a box of that colour.
class Image : public Widget {
public:
    Color color = Color::Rgb(0xFFFFFF);
    std::optional<Sprite> sprite;
    float cornerRadius = 0;
};

/// Centred text that wraps at its rectangle's width.
class Label : public Widget {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// Told of every change to any label, also of those that are overtaken before a frame is drawn.
    static void SetObserver(std::function<void()> observer);

    Color color = Color::Rgb(0xFFFFFF);
    float fontSize = 20;
    bool bold = false;

private:
    std::string text;
};

class Button : public Widget {
public:
    std::function<void()> onClick;

private:
    void OnDestroy() override { onClick = nullptr; }
};

}  // namespace Engine
