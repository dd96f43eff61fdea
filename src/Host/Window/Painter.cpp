#include "Host/Window/Painter.h"

#include <utility>

using namespace Engine;

namespace Host {
namespace {

SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Painter::Painter(SDL_Window* window) : renderer(RequireSdl(SDL_CreateRenderer(window, -1, 0))) {
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
}

std::vector<Painter::Shape> Painter::CurrentShapes() {
    std::vector<Shape> shapes;
    for (const auto& [widget, rect] : Screen::VisibleWidgets()) {
        if (const auto image = widget.As<Image>())
            shapes.push_back({rect, image->color, image->cornerRadius, image->sprite});
        else if (const auto label = widget.As<Label>(); label && !label->GetText().empty())
            shapes.push_back({rect, label->color, 0, std::nullopt, label->GetText(), label->fontSize, label->bold});
    }
    return shapes;
}

void Painter::Draw() {
    auto shapes = CurrentShapes();
    if (shapes == shown)
        return;

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Viewport viewport(width, height);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    const SDL_Rect screen = viewport.ToPixels({{}, Screen::kSize});
    SDL_RenderSetClipRect(renderer.get(), &screen);
    if (std::exchange(screenWidth, screen.w) != screen.w) {
        fonts.clear();
        discsByRadius.clear();
    }

    for (const Shape& shape : shapes) {
        const SDL_Rect area = viewport.ToPixels(shape.rect);
        if (SDL_RectEmpty(&area))
            continue;
        if (!shape.text.empty())
            DrawText(area, shape.text, Font(viewport.ToPixels(shape.fontSize), shape.bold), ToSdl(shape.color));
        else if (shape.sprite)
            DrawSprite(area, *shape.sprite, ToSdl(shape.color));
        else
            DrawBox(area, viewport.ToPixels(shape.cornerRadius), ToSdl(shape.color));
    }
    SDL_RenderPresent(renderer.get());
    shown = std::move(shapes);
    std::erase_if(textures, [](const auto& entry) { return entry.first.use_count() == 1; });
}

// The quarters of a disc for the corners, and three bands that do not overlap, since the colour may be translucent.
void Painter::DrawBox(SDL_Rect area, int radius, SDL_Color color) {
    const int r = std::max(0, std::min({radius, area.w / 2, area.h / 2}));
    const SDL_Rect bands[] = {{area.x + r, area.y, area.w - 2 * r, r},
                              {area.x, area.y + r, area.w, area.h - 2 * r},
                              {area.x + r, area.y + area.h - r, area.w - 2 * r, r}};
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    for (const SDL_Rect& band : bands) {
        if (!SDL_RectEmpty(&band))
            SDL_RenderFillRect(renderer.get(), &band);
    }
    if (r == 0)
        return;

    SdlTexture& disc = discsByRadius[r];
    if (!disc) {
        const auto middle = static_cast<float>(r);
        disc = Upload({2 * middle, 2 * middle}, [middle](Vector2 pixel) {
            return Color{1, 1, 1, middle + 0.5f - std::hypot(pixel.x - middle, pixel.y - middle)};
        });
    }
    for (const int right : {0, 1}) {
        for (const int low : {0, 1}) {
            const SDL_Rect quarter{right * r, low * r, r, r};
            Copy(disc.get(), &quarter, {area.x + right * (area.w - r), area.y + low * (area.h - r), r, r}, color);
        }
    }
}

void Painter::DrawSprite(SDL_Rect area, const Sprite& sprite, SDL_Color color) {
    if (!sprite.texture || !sprite.texture->paint)
        return;
    SdlTexture& texture = textures[sprite.texture.Shared()];
    if (!texture)
        texture = Upload(sprite.texture->size, sprite.texture->paint);
    const auto [origin, size] = sprite.rect;
    const SDL_Rect from{static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    Copy(texture.get(), &from, area, color);
}

void Painter::DrawText(SDL_Rect area, const std::string& text, TTF_Font* font, SDL_Color color) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, area.w));
    if (!surface)
        return;
    const SdlTexture texture(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
    const SDL_Rect centred{area.x + (area.w - surface->w) / 2, area.y + (area.h - surface->h) / 2, surface->w,
                           surface->h};
    Copy(texture.get(), nullptr, centred, color);
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* from, SDL_Rect to, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer.get(), texture, from, &to);
}

Painter::SdlTexture Painter::Upload(Vector2 size, const std::function<Color(Vector2)>& paint) {
    const auto width = static_cast<int>(size.x);
    const auto height = static_cast<int>(size.y);
    SdlTexture texture(
        RequireSdl(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)));
    std::vector<SDL_Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(ToSdl(paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})));
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(SDL_Color)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TTF_Font* Painter::Font(int size, bool bold) {
    auto& font = fonts[{size, bold}];
    if (!font) {
        font.reset(RequireSdl(TTF_OpenFont(bold ? RUVUVUDE_BOLD_FONT : RUVUVUDE_FONT, std::max(size, 1))));
        TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    }
    return font.get();
}

}  // namespace Host
