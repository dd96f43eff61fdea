#pragma once

#include <memory>
#include <string>

namespace Host {

/// Shows the engine's screen, scaled to fit, and gives the engine the player's clicks. Minimising and restoring it
/// pause and resume the scene; closing it quits the app.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    void HandleEvents();
    /// Costs next to nothing while the screen does not change.
    void Draw();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Host
