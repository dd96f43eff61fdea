#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Ui/Widgets.h"

namespace Host {

/// Writes the screen's texts to standard output as they appear or change: "[status] CHECK FOR UPDATES".
class TerminalEcho {
public:
    TerminalEcho();
    TerminalEcho(const TerminalEcho&) = delete;
    TerminalEcho& operator=(const TerminalEcho&) = delete;
    ~TerminalEcho();

    /// Once a frame, for the labels that have come into view with a text that they already had.
    void Update();

private:
    std::map<std::shared_ptr<Engine::Label>, std::string> shown;
};

}  // namespace Host
