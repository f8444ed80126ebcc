// SPDX-License-Identifier: MIT
// Where the road companion's pieces stand on the 480 × 800 stage. The overlay
// covers the whole stage and is placed at its origin, so these are stage
// coordinates. The keypad stands in the band the map keeps for its panels,
// where no map button stands, so no tap meant for the map lands on a key; the
// close button stands at the top right, where the map has none either.
//
// | area                          | x        | y        |
// |-------------------------------|----------|----------|
// | `companion_open` (on the map) | 80–236   | 12–68    |
// | `companion_close`             | 412–468  | 8–64     |
// | qibla compass and text        | 12–324   | 80–152   |
// | `companion_pillar` plate      | 330–466  | 80–150   |
// | distance, ahead, times, date  | 12–468   | 158–596  |
// | `companion_message`           | 24–456   | 166–256  |
// | keypad, 3 rows of 4           | 20–460   | 604–788  |
#pragma once

#include "app/geometry.hpp"

#include <array>
#include <string_view>

namespace amud::companion_layout {

inline constexpr Rect openButton {80, 12, 156, 56};
inline constexpr Rect closeButton {412, 8, 56, 56};

// The computed blocks, in drawing order. The message shares the distance's
// place: it has something to say only while the answers are empty. The number's
// box reaches above its plate, so the digits stand in the plate's middle.
struct BlockBox {
    std::string_view name;
    Rect box;
};
inline constexpr std::array<BlockBox, 7> blocks {{
    {"companion_pillar", {332, 74, 132, 76}},
    {"companion_qibla", {88, 80, 236, 72}},
    {"companion_message", {24, 166, 432, 90}},
    {"companion_distance", {12, 158, 456, 100}},
    {"companion_ahead", {12, 262, 456, 106}},
    {"companion_times", {12, 372, 456, 100}},
    {"companion_date", {12, 476, 456, 120}},
}};

// The compass the qibla arrow turns in: up is the walker's way, toward Karbala.
inline constexpr Rect compass {12, 80, 72, 72};

// The keypad: digits 1 to 9 and 0 along three rows of four, then the delete
// key two keys wide.
inline constexpr double keyWidth = 104;
inline constexpr double keyHeight = 56;
inline constexpr double keyGap = 8;
inline constexpr Point keypadAt {20, 604};

inline constexpr Rect keyRect(int slot, int span = 1)
{
    const int row = slot / 4, column = slot % 4;
    return {keypadAt.x + column * (keyWidth + keyGap), keypadAt.y + row * (keyHeight + keyGap),
            span * keyWidth + (span - 1) * keyGap, keyHeight};
}
// Digit d stands in slot d − 1, 0 in slot 9, delete in slots 10 and 11.
inline constexpr Rect digitKey(int digit) { return keyRect(digit == 0 ? 9 : digit - 1); }
inline constexpr Rect deleteKey = keyRect(10, 2);

}  // namespace amud::companion_layout
