#include "App/Artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace Engine;

namespace BootApp::Artwork {
namespace {

constexpr Vector2 kTownSize{720, 1080};
constexpr float kHorizon = 690;
constexpr Vector2 kGemSize{96, 96};

/// `over` laid on `under`, as far as `share` says, which is clamped. Given the distance inside a shape in pixels, that
/// smooths the shape's edge.
Color Mix(Color under, Color over, float share) {
    const float t = std::clamp(share, 0.f, 1.f);
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
}

/// From 0 to 1, and always the same for the same cell.
float Noise(float column, float row) {
    std::uint32_t bits = static_cast<std::uint32_t>(column) * 0x9E3779B1 ^ static_cast<std::uint32_t>(row) * 0x85EBCA77;
    bits = (bits ^ bits >> 15) * 0xC2B2AE3D;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Distance(Vector2 a, Vector2 b) {
    const Vector2 squares = (a - b) * (a - b);
    return std::sqrt(squares.x + squares.y);
}

Color Sky(Vector2 p) {
    const float height = p.y / kHorizon;
    Color color = Mix(Color::Rgb(0x1B1A4A), Color::Rgb(0x6B3A8C), height / 0.55f);
    color = Mix(color, Color::Rgb(0xFF8E6B), (height - 0.5f) / 0.45f);

    const Vector2 cell{std::floor(p.x / 60), std::floor(p.y / 60)};
    const Vector2 star =
        cell * Vector2{60, 60} + Vector2{4 + 52 * Noise(cell.x, cell.y), 4 + 52 * Noise(cell.y + 31, cell.x)};
    const float shine = std::clamp(0.8f + 1.3f * Noise(cell.x + 7, cell.y + 50) - Distance(p, star), 0.f, 1.f);
    color = Mix(color, Color::Rgb(0xFFFFFF), shine * (0.9f - 1.6f * height));

    const float toSun = Distance(p, {360, 560});
    const float glow = std::max(0.f, 1 - toSun / 340);
    color = Mix(color, Color::Rgb(0xFFC98A), 0.8f * glow * glow);
    return Mix(color, Color::Rgb(0xFFE9B0), 105 - toSun);
}

/// A row of houses, each `width` wide and up to `tallest` high, with some of their windows lit.
Color Houses(Color color, Vector2 p, float width, float tallest, float ground, Color wall) {
    const float house = std::floor(p.x / width);
    const float x = p.x - house * width;
    // Lower towards the middle, where the sun sets.
    const float room = 0.45f + 0.55f * std::abs((house + 0.5f) * width - 360) / 360;
    const float eaves = std::floor(ground - tallest * room * (0.5f + 0.5f * Noise(house, width)));
    const float gable = Noise(house, width + 1) > 0.5f ? 0.8f * std::min(x, width - x) : 0;
    color = Mix(color, wall, p.y - eaves + gable);

    const Vector2 pane{width / 4, 22};
    const Vector2 at{x - width / 8, p.y - eaves - 10};
    const Vector2 index{std::floor(at.x / pane.x), std::floor(at.y / pane.y)};
    const Vector2 within = at - index * pane;
    const bool isWindow =
        index.x >= 0 && index.x < 3 && index.y >= 0 && std::abs(within.x - pane.x / 2) < pane.x / 4 && within.y < 11;
    const bool isLit = isWindow && Noise(house * 3 + index.x, index.y + width) > 0.6f;
    return isLit ? Mix(wall, Color::Rgb(0xFFD27A), width / 80) : color;
}

Color PaintTown(Vector2 p) {
    Color color = Sky(p);
    if (p.y < 400)
        return color;
    color = Mix(color, Color::Rgb(0xA8558A), p.y - 628 - 22 * std::sin(p.x / 95 + 2.4f) - 9 * std::sin(p.x / 37));
    color = Houses(color, p, 48, 230, 730, Color::Rgb(0x5E3878));
    color = Houses(color, p, 72, 250, 810, Color::Rgb(0x30255C));
    const Color ground = Mix(Color::Rgb(0x1E1A45), Color::Rgb(0x100E28), (p.y - 790) / 290);
    return Mix(color, ground, p.y - 795 - 12 * std::cos(p.x / 115));
}

Color PaintGem(Vector2 p) {
    const float x = p.x - kGemSize.x / 2;
    constexpr float top = 16, girdle = 38, tip = 88;
    const float side = std::abs(x);
    const float inside = std::min({p.y - top, (p.y - top + 22 - side) * 0.71f, ((tip - p.y) * 0.88f - side) * 0.75f});

    const bool isCrown = p.y < girdle;
    const float middleFacet = isCrown ? 8 + (p.y - top) * 0.45f : (tip - p.y) * 0.36f;
    Color color = x < 0 ? Color::Rgb(isCrown ? 0x9BEBFF : 0x3FC1F0) : Color::Rgb(isCrown ? 0x5CCDF5 : 0x1F8FD0);
    color = Mix(color, Color::Rgb(isCrown ? 0xE6FBFF : 0x7DE0FF), middleFacet - side);
    color = Mix(Color::Rgb(0xFFFFFF), color, inside - 3);
    color.a = std::clamp(inside + 0.5f, 0.f, 1.f);
    return color;
}

Sprite SpriteOf(Vector2 size, Color (*paint)(Vector2)) {
    const auto texture = Make<Texture>();
    texture->size = size;
    texture->paint = paint;
    return {texture, {{}, size}};
}

}  // namespace

Sprite TownAtDusk() {
    return SpriteOf(kTownSize, PaintTown);
}

Sprite Gem() {
    return SpriteOf(kGemSize, PaintGem);
}

}  // namespace BootApp::Artwork
