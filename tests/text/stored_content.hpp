// SPDX-License-Identifier: MIT
// The shipped text content, for tests that read its blocks: loaded once per test
// program, with every load error reported as a failure of the test that first asks,
// and a block looked up by name so that a missing one fails its test instead of
// being dereferenced.
#pragma once

#include "text/text_content.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace amud::testing {

inline const text::TextContent& storedContent()
{
    static const text::TextContent content = [] {
        auto loaded = text::TextContent::load();
        for (const auto& error : loaded.errors)
            ADD_FAILURE() << error.describe();
        return loaded.ok() ? std::move(*loaded) : text::TextContent();
    }();
    return content;
}

// The stored block of that name; a missing one fails the test and stands as an empty block.
inline const text::TextBlock& storedBlock(std::string_view name)
{
    if (const text::TextBlock* found = storedContent().find(name))
        return *found;
    ADD_FAILURE() << "no stored block " << name;
    static const text::TextBlock none;
    return none;
}

}  // namespace amud::testing
