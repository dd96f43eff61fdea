/*
 * Plain value types for points and rectangles, compared member by member with exact float
 * equality.
 */
#pragma once

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies x by x and y by y; this is no dot product.
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(Vector3, Vector3) = default;
};

/// x runs to the right and y down.
struct Rect {
    Vector2 origin;
    Vector2 size;

    bool Contains(Vector2 point) const {
        const Vector2 offset = point - origin;
        // The near edges count and the far ones do not: with origin 10 and size 5, 10 is inside
        // and 15 outside.
        return offset.x >= 0 && offset.y >= 0 && offset.x < size.x && offset.y < size.y;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
