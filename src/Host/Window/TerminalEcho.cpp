/*
 * Prints a visible label's text when it is new or differs from the previous pass, both on the
 * label observer's calls and on direct calls to Update.
 */
#include "Host/Window/TerminalEcho.h"

#include <iostream>
#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Screen.h"

using namespace Engine;

namespace Host {

TerminalEcho::TerminalEcho() {
    Label::SetObserver([this] { Update(); });
}

TerminalEcho::~TerminalEcho() {
    Label::SetObserver(nullptr);
}

void TerminalEcho::Update() {
    auto before = std::exchange(shown, {});
    for (const auto& placed : Screen::VisibleWidgets()) {
        const auto label = placed.widget.As<Label>();
        if (!label || label->GetText().empty())
            continue;
        const std::string& text = shown[label.Shared()] = label->GetText();
        // A label that the last pass did not have yields an empty string here, which never equals
        // a non-empty text.
        if (text != before[label.Shared()])
            std::cout << '[' << label->Owner()->Name() << "] " << text << std::endl;
    }
}

}  // namespace Host
