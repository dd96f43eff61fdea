/*
 * Turns SDL events into engine calls and shows the painter's picture of the screen in a resizable
 * window. HandleEvents passes on quits and left clicks, and ends by working out whether the window
 * is out of sight. Draw relies on that answer and paints nothing while the window is hidden or
 * minimised.
 */
#include "Host/Window/Window.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Services/Application.h"
#include "Engine/Ui/Screen.h"
#include "Host/Window/Painter.h"

using namespace Engine;

namespace Host {
namespace {

constexpr float kShareOfDesktop = 0.85f;

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        RequireSdl(SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0);
        // Without a display SDL falls back on a window that nobody can see.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))
            throw std::runtime_error("there is no display for a window; try --headless");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        TTF_Quit();
        SDL_Quit();
    }
};

// Only the desktop's height limits the size, and the width shrinks by the same factor. A usable
// height of 1000 allows a window at most 850 high. If the bounds cannot be read, the scale stays
// 1.
SDL_Window* OpenWindow(const std::string& title) {
    float scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = std::min(scale, kShareOfDesktop * static_cast<float>(desktop.h) / Screen::kSize.y);
    return RequireSdl(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(Screen::kSize.x * scale),
        static_cast<int>(Screen::kSize.y * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

}  // namespace

struct Window::State {
    explicit State(const std::string& title) : window(OpenWindow(title)), painter(window.get()) {}

    // Mouse events use the window's own units, so the viewport is built from the window size and
    // not from the renderer's pixels, which can be more numerous on a high-DPI display.
    Vector2 OnScreen(const SDL_MouseButtonEvent& click) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return Viewport(width, height).ToScreen(click.x, click.y);
    }

    // Must stay the first member: SDL has to run before the window and painter are made, and may
    // stop only after both are destroyed.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Painter painter;
    // Kept from press to release, since Screen::Click takes both points.
    Vector2 pressedAt;
    bool paused = false;
};

Window::Window(const std::string& title) : state(std::make_unique<State>(title)) {}

Window::~Window() = default;

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Current().Quit();
        else if (event.type == SDL_WINDOWEVENT)
            state->painter.Invalidate();
        else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
            state->pressedAt = state->OnScreen(event.button);
        else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
            Screen::Click(state->pressedAt, state->OnScreen(event.button));
    }

    // By the window's state and not by its events, since SDL hides and shows it once while it sets up the renderer.
    const bool outOfSight = SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    // The exchange stores the new state and compares the old one, so the scene hears of a change
    // once and not on each call.
    if (std::exchange(state->paused, outOfSight) != outOfSight)
        Scene::NotifyPause(outOfSight);
}

void Window::Draw() {
    if (!state->paused)
        state->painter.Draw();
}

}  // namespace Host
