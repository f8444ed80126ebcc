// SPDX-License-Identifier: MIT
// The tokenizer stops at the first fault on a line: what follows a broken string
// cannot be split reliably, so the parser reports the one fault and reads on at the
// next line.
#include "text/content_tokens.hpp"

#include "base/numbers.hpp"
#include "text/utf8.hpp"

#include <cstdint>

namespace amud::text {

namespace {

// Splits one line into tokens in a single pass from left to right, with i_ as the position shared
// by all the methods. read skips blanks and calls readToken, which passes quoted text to
// readString and that in turn passes escapes to readEscape; each leaves i_ just after what it
// took. A failure stores its message in fault_ and returns false all the way up to read. A reader
// serves one line and is then used up.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    LineTokens read()
    {
        LineTokens out;
        while (true) {
            while (i_ < line_.size() && isBlank(line_[i_])) ++i_;
            if (i_ >= line_.size()) break;
            Token token;
            if (!readToken(token)) {
                // Drops the tokens already read, so a caller cannot act on half a line.
                out.tokens.clear();
                out.fault = std::move(fault_);
                break;
            }
            out.tokens.push_back(std::move(token));
        }
        return out;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }

    bool fail(std::string message)
    {
        fault_ = std::move(message);
        return false;
    }

    // Expects i_ on a non-blank character, so every successful call moves forward and the loop in
    // read ends.
    bool readToken(Token& token)
    {
        if (line_[i_] == '"') {
            token.quoted = true;
            return readString(token.value);
        }
        const std::size_t start = i_;
        while (i_ < line_.size() && !isBlank(line_[i_]) && line_[i_] != '"') ++i_;
        const std::string_view word = line_.substr(start, i_ - start);
        // The first = splits the word, so a=b=c has key a and value b=c.
        const auto eq = word.find('=');
        if (eq != std::string_view::npos) {
            token.key = std::string(word.substr(0, eq));
            token.value = std::string(word.substr(eq + 1));
            if (token.key.empty()) return fail("'=' without a key before it");
            // For family="Adobe Arabic" the word ends at the quote as "family=", and the empty
            // value shows that the string is the whole value. With ab before the quote, the value
            // is not empty and the check below refuses it.
            if (i_ < line_.size() && line_[i_] == '"' && token.value.empty()) {
                if (!readString(token.value)) return false;
                token.quoted = true;
            }
        } else {
            token.value = std::string(word);
        }
        if (i_ < line_.size() && line_[i_] == '"')
            return fail("a string must stand apart, or be the whole value of key=\"...\"");
        return true;
    }

    // Reads a "..." string starting at the opening quote; leaves i_ after the closing one.
    bool readString(std::string& out)
    {
        ++i_;
        while (i_ < line_.size()) {
            const char c = line_[i_];
            if (c == '"') {
                ++i_;
                if (i_ < line_.size() && !isBlank(line_[i_]))
                    return fail("text continues right after a closing quote");
                // Checked once the string is complete, because bytes are added singly and a
                // character of several bytes is invalid until its last one arrives.
                if (!isValidUtf8(out)) return fail("the string is not valid UTF-8");
                return true;
            }
            if (c != '\\') { out += c; ++i_; continue; }
            ++i_;
            // A backslash at the end of the line has nothing to escape and ends in the "no closing
            // quote" fault. readEscape relies on this test to have at least one character.
            if (i_ >= line_.size()) break;
            if (!readEscape(out)) return false;
        }
        return fail("the string has no closing quote");
    }

    // An escape, from the character after its backslash.
    bool readEscape(std::string& out)
    {
        const std::string_view rest = line_.substr(i_);
        if (rest[0] == '\\' || rest[0] == '"') {
            out += rest[0];
            ++i_;
        } else if (rest.starts_with("zwnj")) {
            appendUtf8(out, U'\u200C');
            i_ += 4;
        } else if (rest.starts_with("u{")) {
            const auto close = rest.find('}');
            const std::string_view hex = close == std::string_view::npos ? std::string_view() : rest.substr(2, close - 2);
            // More than six digits are refused before parsing, leading zeros included; the highest
            // code point, 10FFFF, needs six. Zero and the surrogates D800 to DFFF are refused as
            // well.
            const auto cp = hex.size() > 6 ? std::nullopt : parseWholeNumber<std::uint32_t>(hex, 16);
            if (!cp || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF) || *cp == 0)
                return fail("malformed escape: write \\u{HEX} with a code point such as \\u{200C}");
            appendUtf8(out, static_cast<char32_t>(*cp));
            // For u{200C} the brace is at index 6, so seven characters are passed.
            i_ += close + 1;
        } else {
            return fail("unknown escape '\\" + std::string(rest.substr(0, 1)) + "': use \\\\, \\\", \\zwnj or \\u{HEX}");
        }
        return true;
    }

    std::string_view line_;
    std::size_t i_ = 0;
    std::string fault_;
};

}  // namespace

// The tokens own their text, so the result may outlive line. A blank line gives no tokens and no
// fault, so ok() alone does not promise a first token.
LineTokens tokenizeLine(std::string_view line)
{
    return LineReader(line).read();
}

}  // namespace amud::text
