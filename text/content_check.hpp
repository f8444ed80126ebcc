// SPDX-License-Identifier: MIT
// The checks that keep bad text content out of the app: every block is laid out with
// the real engine and faces, and each problem is reported with the block's name and
// the file and line where it is defined. The app itself has no error reports, so these
// run at build time (amud-content-check) and the build fails on any problem.
#pragma once

#include <string>
#include <vector>

#include "base/diagnostic.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"

namespace amud::text {

// Checks:
//  - every line fits in the box (none is cut off by the box height);
//  - no line is longer than the box's inner width (a word too long to wrap);
//  - "B Compset" runs hold only digits, spaces and the Arabic comma; "Adobe Arabic"
//    runs hold no digits;
//  - every character is drawn with its run's own face, and that face has it.
// Each problem is a diagnostic at the block's definition, "block NAME: what is wrong".
std::vector<Diagnostic> checkBlock(const TextBlock& block, const BlockSource* source, TextEngine& engine);
std::vector<Diagnostic> checkContent(const TextContent& content, TextEngine& engine);

}  // namespace amud::text
