// SPDX-License-Identifier: MIT
// The format's sample blocks (tests/text/sample.blocks): a heading with its colon
// stored first, a topic caption's up and down blocks, a vertical tab and a small tip
// with a numeral and a blank line. They are a fixture of the text tests, not content:
// the app never embeds them. Loaded once per test program, like the stored content.
#pragma once

#include "text/text_content.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace amud::testing {

inline const text::TextContent& sampleContent()
{
    static const text::TextContent content = [] {
        auto loaded = text::TextContent::loadFiles({AMUD_TEXT_SAMPLE_FILE});
        for (const auto& error : loaded.errors)
            ADD_FAILURE() << error.describe();
        return loaded.ok() ? std::move(*loaded) : text::TextContent();
    }();
    return content;
}

// The sample block of that name; a missing one fails the test and stands as an empty block.
inline const text::TextBlock& sampleBlock(std::string_view name)
{
    if (const text::TextBlock* found = sampleContent().find(name))
        return *found;
    ADD_FAILURE() << "no sample block " << name;
    static const text::TextBlock none;
    return none;
}

}  // namespace amud::testing
