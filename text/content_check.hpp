// SPDX-License-Identifier: MIT
// The checks that keep bad text content out of the app: every block is laid out with
// the real engine and faces, and each problem is reported with the block's name and
// the file and line where it is defined. The app itself has no error reports, so these
// run at build time (amud-content-check) and the build fails on any problem.
#pragma once

#include <string>
#include <vector>

#include "text/text_content.hpp"
#include "text/text_engine.hpp"

namespace amud::text {

struct ContentProblem {
    std::string block;
    std::string where;     // "file:line" of the block's definition
    std::string message;

    std::string describe() const;   // "where: block NAME: message"
};

// Checks:
//  - every line fits in the box (none is cut off by the box height);
//  - no line is longer than the box's inner width (a word too long to wrap);
//  - "B Compset" runs hold only digits, spaces and the Arabic comma; "Adobe Arabic"
//    runs hold no digits;
//  - every character is drawn with its run's own face, and that face has it.
std::vector<ContentProblem> checkBlock(const TextBlock& block, const BlockSource* source, TextEngine& engine);
std::vector<ContentProblem> checkContent(const TextContent& content, TextEngine& engine);

}  // namespace amud::text
