/*
 * Stores a label's new text and then calls one observer shared by all labels, if set.
 */
#include "Engine/Ui/Widgets.h"

namespace Engine {
namespace {

std::function<void()> labelObserver;

}  // namespace

void Label::SetText(std::string value) {
    text = std::move(value);
    if (labelObserver)
        labelObserver();
}

void Label::SetObserver(std::function<void()> observer) {
    labelObserver = std::move(observer);
}

}  // namespace Engine
