#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <vector>

#include "Host/System/Owned.h"
#include "Host/Window/Viewport.h"

namespace Host {

/// Passes on the result of an SDL call, unless it is false or null.
template <class T>
T RequireSdl(T result) {
    if (!result)
        throw std::runtime_error(std::string("window: ") + SDL_GetError());
    return result;
}

/// Draws the screen's widgets into a window, at the window's own resolution.
class Painter {
public:
    explicit Painter(SDL_Window* window);

    /// Does nothing if the window already shows what it would draw.
    void Draw();
    void Invalidate() { shown.reset(); }

private:
    using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

    /// All that decides how one widget looks.
    struct Shape {
        Engine::Rect rect;
        Engine::Color color;
        float cornerRadius = 0;
        std::optional<Engine::Sprite> sprite = {};
        std::string text = {};
        float fontSize = 0;
        bool bold = false;

        bool operator==(const Shape&) const = default;
    };

    static std::vector<Shape> CurrentShapes();

    void DrawBox(SDL_Rect area, int radius, SDL_Color color);
    void DrawSprite(SDL_Rect area, const Engine::Sprite& sprite, SDL_Color color);
    void DrawText(SDL_Rect area, const std::string& text, TTF_Font* font, SDL_Color color);
    void Copy(SDL_Texture* texture, const SDL_Rect* from, SDL_Rect to, SDL_Color color);

    SdlTexture Upload(Engine::Vector2 size, const std::function<Engine::Color(Engine::Vector2)>& paint);
    TTF_Font* Font(int size, bool bold);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<std::shared_ptr<Engine::Texture>, SdlTexture> textures;

    // These are made for one size of the screen.
    int screenWidth = 0;
    std::map<int, SdlTexture> discsByRadius;
    std::map<std::pair<int, bool>, Owned<TTF_Font, TTF_CloseFont>> fonts;

    std::optional<std::vector<Shape>> shown;
};

}  // namespace Host
