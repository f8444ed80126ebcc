// SPDX-License-Identifier: MIT
// Stage geometry. The stage is 480 × 800 units, portrait, y growing downwards;
// every position in the core is in stage units, never in device pixels.
#pragma once

namespace amud {

inline constexpr double stageWidth = 480.0;
inline constexpr double stageHeight = 800.0;

struct Point {
    double x = 0;
    double y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace amud
