// SPDX-License-Identifier: MIT
// The words of one content-file line. A token is a bare word, key=value, or a
// double-quoted string (also as a value: family="Adobe Arabic"); a string keeps its
// bytes exactly, but for the escapes \\, \", \zwnj and \u{HEX}, and must be valid
// UTF-8. A malformed line yields no tokens, only what is wrong with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace amud::text {

struct Token {
    std::string key;       // empty for a bare word or a bare string
    std::string value;
    bool quoted = false;   // value came from a "..." string
    bool hasKey() const { return !key.empty(); }
};

struct LineTokens {
    std::vector<Token> tokens;
    std::string fault;     // empty when the line reads

    bool ok() const { return fault.empty(); }
};

LineTokens tokenizeLine(std::string_view line);

}  // namespace amud::text
