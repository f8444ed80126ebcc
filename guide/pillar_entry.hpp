// SPDX-License-Identifier: MIT
// The pillar number the walker types on the road companion's keypad, key by
// key. It is kept for the whole run of the app, so the companion opens again
// on the last number typed.
//
// | key            | typed before | typed after                     |
// |----------------|--------------|---------------------------------|
// | a digit        | ""           | the digit ("0" too)             |
// | a digit        | "0"          | the digit: a leading 0 is dropped |
// | a digit        | four digits  | unchanged: a fifth is ignored   |
// | a digit        | otherwise    | the digit appended              |
// | delete         | ""           | ""                              |
// | delete         | otherwise    | the last digit removed          |
#pragma once

#include <optional>
#include <string>

namespace amud {

class PillarEntry {
public:
    static constexpr std::size_t maxDigits = 4;

    // Each returns true when the typed number changed.
    bool typeDigit(int digit);
    bool erase();

    // The digits typed, ASCII; empty when nothing is typed.
    const std::string& digits() const { return digits_; }
    bool isEmpty() const { return digits_.empty(); }
    // The number typed, when there is one.
    std::optional<int> number() const;
    // The number, when a pillar has it (1 to 1452).
    std::optional<int> pillar() const;

private:
    std::string digits_;
};

}  // namespace amud
