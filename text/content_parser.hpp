// SPDX-License-Identifier: MIT
// The parser of the content files: it turns their lines into blocks. A line is a
// keyword and its tokens (text/content_tokens.hpp). Styles and paragraph styles are
// defined before use; a block owns the paragraph and run lines that follow it until
// the next block. One parser reads all the files, because styles are shared across
// files in the order given and block names are unique across all of them. Any fault
// becomes a diagnostic naming the file and line, and parsing goes on with the next
// line, so that an editor sees all faults at once.
#pragma once

#include "base/diagnostic.hpp"
#include "text/content_tokens.hpp"
#include "text/text_content.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace amud::text {

class ContentParser {
public:
    void parseFile(const ContentSource& source);
    TextContent::LoadResult finish();

private:
    struct ParagraphStyle {
        Align align = Align::Start;
        Align lastLineAlign = Align::Start;
    };

    void error(std::string message) { errorAt(line_, std::move(message)); }
    void errorAt(int line, std::string message) { errors_.push_back({ file_, line, std::move(message) }); }

    void parseLine(std::string_view line);
    bool applyStyleSettings(std::span<const Token> settings, TextRun& style);
    void parseStyle(std::span<const Token> args);
    void parseParagraphStyle(std::span<const Token> args);
    bool applyParagraphSettings(std::span<const Token> settings, ParagraphStyle& style, bool& hasAlign);
    void parseBlock(std::span<const Token> args);
    void parseParagraph(std::span<const Token> args);
    void parseRun(std::span<const Token> args);
    void closeParagraph();
    void closeBlock();

    std::string file_;
    int line_ = 0;
    std::vector<Diagnostic> errors_;
    std::map<std::string, TextRun, std::less<>> styles_;
    std::map<std::string, ParagraphStyle, std::less<>> paragraphStyles_;
    std::map<std::string, int, std::less<>> openNames_;
    TextContent content_;

    std::optional<TextBlock> pending_;
    BlockSource pendingSource_;
    TextBlock* block_ = nullptr;
    TextParagraph* paragraph_ = nullptr;
    int paragraphLine_ = 0;
    std::vector<int> runLines_;
    bool discard_ = false;    // the open block's header was rejected
};

}  // namespace amud::text
