// SPDX-License-Identifier: MIT
// The parser of the content files. It reads one line at a time; a line is a keyword
// followed by tokens, where a token is a bare word, key=value, or a double-quoted
// string (also as a value: family="Adobe Arabic"). Styles and paragraph styles are
// defined before use; a block owns the paragraph and run lines that follow it until
// the next block. Any fault becomes an error naming the file and line, and parsing
// goes on with the next line so that an editor sees all faults at once.
#include "text/text_content.hpp"
#include "text/utf8.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

namespace amud::text {

std::string ContentError::describe() const
{
    std::string out = file;
    if (line > 0)
        out += ":" + std::to_string(line);
    out += ": " + message;
    return out;
}

namespace {

struct Token {
    std::string key;       // empty for a bare word or a bare string
    std::string value;
    bool quoted = false;   // value came from a "..." string
    bool hasKey() const { return !key.empty(); }
};

bool parseNumber(std::string_view s, double& out)
{
    if (s.empty()) return false;
    const char* first = s.data();
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

bool parseColor(std::string_view s, Rgb& out)
{
    if (s.size() != 7 || s[0] != '#') return false;
    Rgb value = 0;
    for (char c : s.substr(1)) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        value = (value << 4) | static_cast<Rgb>(digit);
    }
    out = value;
    return true;
}

bool parseAlign(std::string_view s, Align& out)
{
    static constexpr std::pair<std::string_view, Align> kNames[] = {
        { "start", Align::Start }, { "end", Align::End },
        { "center", Align::Center }, { "justify", Align::Justify },
    };
    for (auto [name, align] : kNames)
        if (s == name) { out = align; return true; }
    return false;
}

struct ParagraphStyle {
    Align align = Align::Start;
    Align lastLineAlign = Align::Start;
};

}  // namespace

// Turns the lines of the content files into blocks. One instance reads all files,
// because styles are shared across files in the order given and block names are
// unique across all of them.
class ContentParser {
public:
    void parseFile(const ContentSource& source)
    {
        file_ = std::string(source.fileName);
        block_ = nullptr;
        paragraph_ = nullptr;
        std::string_view text = source.text;
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        line_ = 0;
        while (!text.empty() || line_ == 0) {
            const auto end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            ++line_;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            parseLine(line);
            if (end == std::string_view::npos)
                break;
        }
        closeBlock();
    }

    TextContent::LoadResult finish()
    {
        TextContent::LoadResult result;
        result.errors = std::move(errors_);
        if (result.errors.empty())
            result.content = std::move(content_);
        return result;
    }

private:
    void error(std::string message) { errors_.push_back({ file_, line_, std::move(message) }); }

    // Splits a line into tokens; returns false (after reporting) on a malformed string.
    bool tokenize(std::string_view line, std::vector<Token>& tokens)
    {
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i >= line.size()) return true;
            Token token;
            if (line[i] != '"') {
                const std::size_t start = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"') ++i;
                std::string_view word = line.substr(start, i - start);
                const auto eq = word.find('=');
                if (eq != std::string_view::npos) {
                    token.key = std::string(word.substr(0, eq));
                    token.value = std::string(word.substr(eq + 1));
                    if (token.key.empty()) { error("'=' without a key before it"); return false; }
                    if (i < line.size() && line[i] == '"' && token.value.empty()) {
                        if (!readString(line, i, token.value)) return false;
                        token.quoted = true;
                    }
                } else {
                    token.value = std::string(word);
                }
                if (i < line.size() && line[i] == '"') {
                    error("a string must stand apart, or be the whole value of key=\"...\"");
                    return false;
                }
            } else {
                if (!readString(line, i, token.value)) return false;
                token.quoted = true;
            }
            tokens.push_back(std::move(token));
        }
    }

    // Reads a "..." string starting at line[i] == '"'; leaves i after the closing quote.
    bool readString(std::string_view line, std::size_t& i, std::string& out)
    {
        ++i;
        while (i < line.size()) {
            const char c = line[i];
            if (c == '"') {
                ++i;
                if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                    error("text continues right after a closing quote");
                    return false;
                }
                if (!isValidUtf8(out)) { error("the string is not valid UTF-8"); return false; }
                return true;
            }
            if (c != '\\') { out += c; ++i; continue; }
            ++i;
            if (i >= line.size()) break;
            const std::string_view rest = line.substr(i);
            if (rest[0] == '\\' || rest[0] == '"') {
                out += rest[0];
                ++i;
            } else if (rest.starts_with("zwnj")) {
                appendUtf8(out, U'\u200C');
                i += 4;
            } else if (rest.starts_with("u{")) {
                const auto close = rest.find('}');
                std::uint32_t cp = 0;
                const std::string_view hex = close == std::string_view::npos ? std::string_view() : rest.substr(2, close - 2);
                auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), cp, 16);
                if (hex.empty() || hex.size() > 6 || ec != std::errc() || ptr != hex.data() + hex.size()
                    || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0) {
                    error("malformed escape: write \\u{HEX} with a code point such as \\u{200C}");
                    return false;
                }
                appendUtf8(out, static_cast<char32_t>(cp));
                i += close + 1;
            } else {
                error("unknown escape '\\" + std::string(rest.substr(0, 1))
                      + "': use \\\\, \\\", \\zwnj or \\u{HEX}");
                return false;
            }
        }
        error("the string has no closing quote");
        return false;
    }

    void parseLine(std::string_view line)
    {
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            return;
        std::vector<Token> tokens;
        if (!tokenize(line, tokens))
            return;
        const Token& keyword = tokens.front();
        if (keyword.hasKey() || keyword.quoted) {
            error("a line starts with a keyword: style, paragraph-style, block, paragraph or run");
            return;
        }
        std::span<const Token> args(tokens.begin() + 1, tokens.end());
        if (keyword.value == "style") parseStyle(args);
        else if (keyword.value == "paragraph-style") parseParagraphStyle(args);
        else if (keyword.value == "block") parseBlock(args);
        else if (keyword.value == "paragraph") parseParagraph(args);
        else if (keyword.value == "run") parseRun(args);
        else error("unknown keyword '" + keyword.value + "'");
    }

    // Applies key=value settings to a run style; reports and returns false on a bad one.
    bool applyStyleSettings(std::span<const Token> settings, TextRun& style)
    {
        bool ok = true;
        for (const Token& t : settings) {
            if (!t.hasKey()) {
                error("expected key=value, found '" + t.value + "'");
                ok = false;
                continue;
            }
            const std::string& v = t.value;
            bool good = true;
            if (t.key == "family") {
                good = v == kMainFamily || v == kNumeralFamily;
                if (good) style.family = v;
                else { error("unknown family \"" + v + "\": use \"Adobe Arabic\" or \"B Compset\""); ok = false; continue; }
            } else if (t.key == "size") {
                good = parseNumber(v, style.size) && style.size > 0;
            } else if (t.key == "color") {
                good = parseColor(v, style.color);
            } else if (t.key == "line-height") {
                good = parseNumber(v, style.lineHeightPercent) && style.lineHeightPercent > 0;
            } else if (t.key == "tracking") {
                good = parseNumber(v, style.trackingPercent);
            } else if (t.key == "opacity") {
                good = parseNumber(v, style.opacity) && style.opacity >= 0 && style.opacity <= 1;
            } else if (t.key == "highlight") {
                Rgb color;
                if (v == "none") style.highlight.reset();
                else if ((good = parseColor(v, color))) style.highlight = color;
            } else if (t.key == "highlight-opacity") {
                good = parseNumber(v, style.highlightOpacity) && style.highlightOpacity >= 0
                    && style.highlightOpacity <= 1;
            } else {
                error("unknown style setting '" + t.key + "'");
                ok = false;
                continue;
            }
            if (!good) {
                error("bad value '" + v + "' for " + t.key);
                ok = false;
            }
        }
        return ok;
    }

    // style NAME [from BASE] key=value...
    void parseStyle(std::span<const Token> args)
    {
        if (args.empty() || args[0].hasKey() || args[0].quoted) { error("style needs a name"); return; }
        const std::string& name = args[0].value;
        if (styles_.contains(name)) { error("style '" + name + "' is defined twice"); return; }
        TextRun style;
        style.family.clear();
        auto settings = args.subspan(1);
        if (!settings.empty() && !settings[0].hasKey() && settings[0].value == "from") {
            if (settings.size() < 2 || settings[1].hasKey()) { error("'from' needs the name of a style"); return; }
            const auto base = styles_.find(settings[1].value);
            if (base == styles_.end()) { error("unknown style '" + settings[1].value + "'"); return; }
            style = base->second;
            settings = settings.subspan(2);
        }
        if (!applyStyleSettings(settings, style))
            return;
        std::string missing;
        if (style.family.empty()) missing += " family";
        if (style.size <= 0) missing += " size";
        if (style.lineHeightPercent <= 0) missing += " line-height";
        if (!missing.empty()) { error("style '" + name + "' lacks" + missing); return; }
        if (!colorGiven(args)) { error("style '" + name + "' lacks color"); return; }
        styles_.emplace(name, std::move(style));
    }

    // A style has a colour when it sets one or inherits one ("from" always carries it).
    static bool colorGiven(std::span<const Token> args)
    {
        for (const Token& t : args)
            if (t.key == "color" || (!t.hasKey() && t.value == "from")) return true;
        return false;
    }

    // paragraph-style NAME align=... [last=...]
    void parseParagraphStyle(std::span<const Token> args)
    {
        if (args.empty() || args[0].hasKey() || args[0].quoted) { error("paragraph-style needs a name"); return; }
        const std::string& name = args[0].value;
        if (paragraphStyles_.contains(name)) { error("paragraph style '" + name + "' is defined twice"); return; }
        ParagraphStyle style;
        bool hasAlign = false;
        if (!applyParagraphSettings(args.subspan(1), style, hasAlign)) return;
        if (!hasAlign) { error("paragraph style '" + name + "' lacks align"); return; }
        paragraphStyles_.emplace(name, style);
    }

    bool applyParagraphSettings(std::span<const Token> settings, ParagraphStyle& style, bool& hasAlign)
    {
        for (const Token& t : settings) {
            Align value;
            if (t.key == "align" && parseAlign(t.value, value)) { style.align = value; hasAlign = true; }
            else if (t.key == "last" && parseAlign(t.value, value) && value != Align::Justify) style.lastLineAlign = value;
            else if (t.key == "align" || t.key == "last") { error("bad value '" + t.value + "' for " + t.key); return false; }
            else { error("unknown paragraph setting '" + (t.hasKey() ? t.key : t.value) + "': use align= and last="); return false; }
        }
        return true;
    }

    // block NAME width=W height=H [flow=horizontal|vertical]
    void parseBlock(std::span<const Token> args)
    {
        closeBlock();
        if (args.empty() || args[0].hasKey() || args[0].quoted) { error("block needs a name"); return; }
        TextBlock block;
        block.name = args[0].value;
        bool hasWidth = false, hasHeight = false, ok = true;
        for (const Token& t : args.subspan(1)) {
            if (t.key == "width") hasWidth = parseNumber(t.value, block.width) && block.width > 0;
            else if (t.key == "height") hasHeight = parseNumber(t.value, block.height) && block.height > 0;
            else if (t.key == "flow" && t.value == "horizontal") block.lineFlow = LineFlow::Horizontal;
            else if (t.key == "flow" && t.value == "vertical") block.lineFlow = LineFlow::Vertical;
            else { error("unexpected '" + (t.hasKey() ? t.key + "=" + t.value : t.value) + "' in block"); ok = false; }
        }
        if (ok && (!hasWidth || !hasHeight)) {
            error("block '" + block.name + "' needs width=… and height=… above 0");
            ok = false;
        }
        if (ok && (content_.index_.contains(block.name) || openNames_.contains(block.name))) {
            error("block '" + block.name + "' is defined twice");
            ok = false;
        }
        // A rejected block's body is still read, so its own faults are reported too;
        // it is dropped when it closes.
        discard_ = !ok;
        if (ok)
            openNames_.insert({ block.name, 0 });
        pending_ = std::move(block);
        pendingSource_ = { file_, line_ };
        block_ = &*pending_;
    }

    // paragraph [PARAGRAPH-STYLE] [align=...] [last=...]
    void parseParagraph(std::span<const Token> args)
    {
        if (!block_) { error("paragraph outside a block"); return; }
        closeParagraph();
        ParagraphStyle style;
        bool hasAlign = false;
        if (!args.empty() && !args[0].hasKey() && !args[0].quoted) {
            const auto found = paragraphStyles_.find(args[0].value);
            if (found == paragraphStyles_.end()) { error("unknown paragraph style '" + args[0].value + "'"); return; }
            style = found->second;
            hasAlign = true;
            args = args.subspan(1);
        }
        if (!applyParagraphSettings(args, style, hasAlign)) return;
        if (!hasAlign) { error("paragraph needs a paragraph style or align="); return; }
        TextParagraph& paragraph = block_->paragraphs.emplace_back();
        paragraph.align = style.align;
        paragraph.lastLineAlign = style.lastLineAlign;
        paragraph_ = &paragraph;
        paragraphLine_ = line_;
    }

    // run STYLE [key=value...] "text"
    void parseRun(std::span<const Token> args)
    {
        if (!paragraph_) { error("run outside a paragraph"); return; }
        if (args.size() < 2 || args[0].hasKey() || args[0].quoted || !args.back().quoted || args.back().hasKey()) {
            error("expected: run STYLE [key=value…] \"text\"");
            return;
        }
        const auto found = styles_.find(args[0].value);
        if (found == styles_.end()) { error("unknown style '" + args[0].value + "'"); return; }
        TextRun run = found->second;
        if (!applyStyleSettings(args.subspan(1, args.size() - 2), run)) return;
        run.text = args.back().value;
        paragraph_->runs.push_back(std::move(run));
        runLines_.push_back(line_);
    }

    void closeParagraph()
    {
        if (!paragraph_) return;
        const auto& runs = paragraph_->runs;
        if (runs.empty()) {
            errors_.push_back({ file_, paragraphLine_, "paragraph without runs" });
        } else if (runs.size() > 1) {
            for (std::size_t i = 0; i < runs.size(); ++i)
                if (runs[i].text.empty())
                    errors_.push_back({ file_, runLines_[i], "an empty run must be the only run of its paragraph" });
        }
        paragraph_ = nullptr;
        runLines_.clear();
    }

    void closeBlock()
    {
        closeParagraph();
        if (pending_ && !discard_) {
            if (pending_->paragraphs.empty()) {
                errors_.push_back({ pendingSource_.file, pendingSource_.line,
                                    "block '" + pending_->name + "' has no paragraphs" });
            } else {
                content_.index_.emplace(pending_->name, content_.blocks_.size());
                content_.blocks_.push_back(std::move(*pending_));
                content_.sources_.push_back(pendingSource_);
            }
        }
        pending_.reset();
        block_ = nullptr;
        discard_ = false;
    }

    std::string file_;
    int line_ = 0;
    std::vector<ContentError> errors_;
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

TextContent::LoadResult TextContent::parse(std::span<const ContentSource> sources)
{
    ContentParser parser;
    for (const ContentSource& source : sources)
        parser.parseFile(source);
    return parser.finish();
}

TextContent::LoadResult TextContent::load()
{
    return parse(embeddedSources());
}

TextContent::LoadResult TextContent::loadFiles(const std::vector<std::string>& fileNames)
{
    if (fileNames.empty())
        return load();
    std::vector<std::string> texts;
    for (const std::string& name : fileNames) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            LoadResult unreadable;
            unreadable.errors.push_back({ name, 0, "cannot be read" });
            return unreadable;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        texts.push_back(bytes.str());
    }
    std::vector<ContentSource> sources;
    for (std::size_t i = 0; i < fileNames.size(); ++i)
        sources.push_back({ fileNames[i], texts[i] });
    return parse(sources);
}

const TextBlock* TextContent::find(std::string_view name) const
{
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &blocks_[found->second];
}

const BlockSource* TextContent::sourceOf(std::string_view name) const
{
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &sources_[found->second];
}

}  // namespace amud::text
