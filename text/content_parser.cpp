// SPDX-License-Identifier: MIT
// Each keyword has its own reader; a reader that finds a fault reports it and drops
// the line. A rejected block's body is still read, so its own faults show too.
#include "text/content_parser.hpp"

#include "base/numbers.hpp"

#include <utility>

namespace amud::text {

namespace {

// Reads content files line by line into blocks. parseFile splits the text, parseLine hands each
// line's tokens to the reader for its keyword, and finish gives out the content once all files are
// read. Styles, names and errors last across files, while the open block and paragraph belong to
// one file. An open block is built in pending_, with block_ and paragraph_ pointing into it, and
// reaches content_ only when closeBlock accepts it. Call parseFile in the order in which styles
// depend on each other, then finish once.
bool readNumber(std::string_view s, double& out)
{
    const auto value = parseNumber(s);
    if (value)
        out = *value;
    return value.has_value();
}

// Leaves out untouched when the text is not a colour, so a caller may pass a variable that is
// still unset and read it only on success.
bool readColour(std::string_view s, Rgb& out)
{
    const auto value = parseColour(s);
    if (value)
        out = *value;
    return value.has_value();
}

// Matches the exact lower-case names; anything else returns false and leaves out as it was.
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

// A style has a colour when it sets one or inherits one ("from" always carries it).
bool colorGiven(std::span<const Token> args)
{
    for (const Token& t : args)
        if (t.key == "color" || (!t.hasKey() && t.value == "from")) return true;
    return false;
}

}  // namespace

// Styles from earlier files stay usable here, but a block cannot run on into the next file: the
// last one is closed at the end.
void ContentParser::parseFile(const ContentSource& source)
{
    file_ = std::string(source.fileName);
    block_ = nullptr;
    paragraph_ = nullptr;
    std::string_view text = source.text;
    // An editor may put a UTF-8 byte order mark first; left in place, it would become part of the
    // first keyword.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    line_ = 0;
    // A newline at the end of the file does not start another line: "a\n" is one line. The line_
    // == 0 test lets an empty file through once, as one blank line.
    while (!text.empty() || line_ == 0) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line_;
        // Drops the carriage return of a CRLF ending, which is not a blank to the tokenizer and
        // would stick to the last word.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        parseLine(line);
        if (end == std::string_view::npos)
            break;
    }
    closeBlock();
}

// A single error withholds all the content, so a caller gets either everything or the list of
// errors. Both are moved out, which leaves the parser spent.
TextContent::LoadResult ContentParser::finish()
{
    TextContent::LoadResult result;
    result.errors = std::move(errors_);
    if (result.errors.empty())
        result.value = std::move(content_);
    return result;
}

void ContentParser::parseLine(std::string_view line)
{
    // Only a # that comes first makes a comment; further on it is ordinary text, as in a colour
    // value. Past this test the line has a non-blank character, so a line that reads has at least
    // one token and front() below exists.
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#')
        return;
    const LineTokens read = tokenizeLine(line);
    if (!read.ok()) {
        error(read.fault);
        return;
    }
    const std::vector<Token>& tokens = read.tokens;
    const Token& keyword = tokens.front();
    if (keyword.hasKey() || keyword.quoted) {
        error("a line starts with a keyword: style, paragraph-style, block, paragraph or run");
        return;
    }
    // args looks into read.tokens and lasts only for this call, so readers must copy whatever they
    // keep.
    std::span<const Token> args(tokens.begin() + 1, tokens.end());
    if (keyword.value == "style") parseStyle(args);
    else if (keyword.value == "paragraph-style") parseParagraphStyle(args);
    else if (keyword.value == "block") parseBlock(args);
    else if (keyword.value == "paragraph") parseParagraph(args);
    else if (keyword.value == "run") parseRun(args);
    else error("unknown keyword '" + keyword.value + "'");
}

// Applies key=value settings to a run style; reports and returns false on a bad one.
bool ContentParser::applyStyleSettings(std::span<const Token> settings, TextRun& style)
{
    // A bad setting does not end the loop, so one line can report several. By then style may hold
    // an out-of-range value, because numbers are stored before they are checked; callers therefore
    // work on a copy and drop it on false.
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
            // Skips the general "bad value" report below, since this message already names the
            // valid choices.
            if (good) style.family = v;
            else { error("unknown family \"" + v + "\": use \"Adobe Arabic\" or \"B Compset\""); ok = false; continue; }
        } else if (t.key == "size") {
            good = readNumber(v, style.size) && style.size > 0;
        } else if (t.key == "color") {
            good = readColour(v, style.color);
        } else if (t.key == "line-height") {
            good = readNumber(v, style.lineHeightPercent) && style.lineHeightPercent > 0;
        } else if (t.key == "tracking") {
            good = readNumber(v, style.trackingPercent);
        } else if (t.key == "opacity") {
            good = readNumber(v, style.opacity) && style.opacity >= 0 && style.opacity <= 1;
        } else if (t.key == "highlight") {
            Rgb color;
            // "none" lets a style or run remove a highlight it inherited.
            if (v == "none") style.highlight.reset();
            else if ((good = readColour(v, color))) style.highlight = color;
        } else if (t.key == "highlight-opacity") {
            good = readNumber(v, style.highlightOpacity) && style.highlightOpacity >= 0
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
void ContentParser::parseStyle(std::span<const Token> args)
{
    if (args.empty() || args[0].hasKey() || args[0].quoted) { error("style needs a name"); return; }
    const std::string& name = args[0].value;
    if (styles_.contains(name)) { error("style '" + name + "' is defined twice"); return; }
    TextRun style;
    // An empty family marks "not set" for the check below; a base style or a family setting fills
    // it.
    style.family.clear();
    auto settings = args.subspan(1);
    if (!settings.empty() && !settings[0].hasKey() && settings[0].value == "from") {
        if (settings.size() < 2 || settings[1].hasKey()) { error("'from' needs the name of a style"); return; }
        const auto base = styles_.find(settings[1].value);
        if (base == styles_.end()) { error("unknown style '" + settings[1].value + "'"); return; }
        // The base is copied whole and the remaining settings override it. For "style b from a
        // size=20", settings goes from [from, a, size=20] to [size=20].
        style = base->second;
        settings = settings.subspan(2);
    }
    if (!applyStyleSettings(settings, style))
        return;
    // Collects the missing names first, so one message lists them all.
    std::string missing;
    if (style.family.empty()) missing += " family";
    if (style.size <= 0) missing += " size";
    if (style.lineHeightPercent <= 0) missing += " line-height";
    if (!missing.empty()) { error("style '" + name + "' lacks" + missing); return; }
    // A missing colour is judged from the tokens, not from style.color, because no colour value is
    // set aside to mean "not set".
    if (!colorGiven(args)) { error("style '" + name + "' lacks color"); return; }
    styles_.emplace(name, std::move(style));
}

// paragraph-style NAME align=... [last=...]
void ContentParser::parseParagraphStyle(std::span<const Token> args)
{
    if (args.empty() || args[0].hasKey() || args[0].quoted) { error("paragraph-style needs a name"); return; }
    const std::string& name = args[0].value;
    if (paragraphStyles_.contains(name)) { error("paragraph style '" + name + "' is defined twice"); return; }
    ParagraphStyle style;
    // Align::Start is also the default, so the value alone cannot show whether align was given;
    // this flag can.
    bool hasAlign = false;
    if (!applyParagraphSettings(args.subspan(1), style, hasAlign)) return;
    if (!hasAlign) { error("paragraph style '" + name + "' lacks align"); return; }
    paragraphStyles_.emplace(name, style);
}

// Stops at the first bad setting, unlike applyStyleSettings. hasAlign is only ever raised here, so
// a true passed in by parseParagraph survives. The last line cannot be justified: last=justify is
// reported as a bad value.
bool ContentParser::applyParagraphSettings(std::span<const Token> settings, ParagraphStyle& style, bool& hasAlign)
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
void ContentParser::parseBlock(std::span<const Token> args)
{
    // Must come before any check, or the lines after a faulty header would be added to the
    // previous block. A block without a name opens nothing, so its paragraphs are reported as
    // outside a block.
    closeBlock();
    if (args.empty() || args[0].hasKey() || args[0].quoted) { error("block needs a name"); return; }
    TextBlock block;
    block.name = args[0].value;
    bool hasWidth = false, hasHeight = false, ok = true;
    for (const Token& t : args.subspan(1)) {
        // A value that does not read or is not above 0 counts as missing and is reported after the
        // loop. When a setting is repeated, the last one decides.
        if (t.key == "width") hasWidth = readNumber(t.value, block.width) && block.width > 0;
        else if (t.key == "height") hasHeight = readNumber(t.value, block.height) && block.height > 0;
        else if (t.key == "flow" && t.value == "horizontal") block.lineFlow = LineFlow::Horizontal;
        else if (t.key == "flow" && t.value == "vertical") block.lineFlow = LineFlow::Vertical;
        else { error("unexpected '" + (t.hasKey() ? t.key + "=" + t.value : t.value) + "' in block"); ok = false; }
    }
    if (ok && (!hasWidth || !hasHeight)) {
        error("block '" + block.name + "' needs width=… and height=… above 0");
        ok = false;
    }
    // openNames_ also holds names whose block was dropped for having no paragraphs and so never
    // reached index_; a second block of that name is still a duplicate.
    if (ok && (content_.index_.contains(block.name) || openNames_.contains(block.name))) {
        error("block '" + block.name + "' is defined twice");
        ok = false;
    }
    // A rejected block's body is still read, so its own faults are reported too;
    // it is dropped when it closes.
    discard_ = !ok;
    // The name must be copied before block is moved below. A rejected header does not claim its
    // name.
    if (ok)
        openNames_.insert({ block.name, 0 });
    pending_ = std::move(block);
    // Keeps the header's place, because faults found at closing come when line_ has already moved
    // on.
    pendingSource_ = { file_, line_ };
    block_ = &*pending_;
}

// paragraph [PARAGRAPH-STYLE] [align=...] [last=...]
void ContentParser::parseParagraph(std::span<const Token> args)
{
    if (!block_) { error("paragraph outside a block"); return; }
    // Closes the previous paragraph before this line is checked. If this line is then rejected, no
    // paragraph is open, and its runs are reported instead of joining the earlier paragraph.
    closeParagraph();
    ParagraphStyle style;
    bool hasAlign = false;
    if (!args.empty() && !args[0].hasKey() && !args[0].quoted) {
        const auto found = paragraphStyles_.find(args[0].value);
        if (found == paragraphStyles_.end()) { error("unknown paragraph style '" + args[0].value + "'"); return; }
        style = found->second;
        // A named style always has an align, since parseParagraphStyle refuses one without it.
        hasAlign = true;
        args = args.subspan(1);
    }
    if (!applyParagraphSettings(args, style, hasAlign)) return;
    if (!hasAlign) { error("paragraph needs a paragraph style or align="); return; }
    // Added only after every check has passed. Growing the vector may move its elements, so
    // paragraph_ is valid only until the next paragraph is added; closeParagraph has already
    // cleared the old one.
    TextParagraph& paragraph = block_->paragraphs.emplace_back();
    paragraph.align = style.align;
    paragraph.lastLineAlign = style.lastLineAlign;
    paragraph_ = &paragraph;
    paragraphLine_ = line_;
}

// run STYLE [key=value...] "text"
void ContentParser::parseRun(std::span<const Token> args)
{
    if (!paragraph_) { error("run outside a paragraph"); return; }
    // The text must be a quoted string of its own at the end; a quoted setting such as family="B
    // Compset" does not count as the text.
    if (args.size() < 2 || args[0].hasKey() || args[0].quoted || !args.back().quoted || args.back().hasKey()) {
        error("expected: run STYLE [key=value…] \"text\"");
        return;
    }
    const auto found = styles_.find(args[0].value);
    if (found == styles_.end()) { error("unknown style '" + args[0].value + "'"); return; }
    TextRun run = found->second;
    // Takes what lies between the style name and the text: three arguments leave one setting. It
    // changes this run's copy, not the shared style.
    if (!applyStyleSettings(args.subspan(1, args.size() - 2), run)) return;
    run.text = args.back().value;
    paragraph_->runs.push_back(std::move(run));
    // Grows in step with the paragraph's runs, so closeParagraph can find the line of run i.
    runLines_.push_back(line_);
}

void ContentParser::closeParagraph()
{
    if (!paragraph_) return;
    const auto& runs = paragraph_->runs;
    if (runs.empty()) {
        errorAt(paragraphLine_, "paragraph without runs");
    } else if (runs.size() > 1) {
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].text.empty())
                errorAt(runLines_[i], "an empty run must be the only run of its paragraph");
    }
    paragraph_ = nullptr;
    runLines_.clear();
}

void ContentParser::closeBlock()
{
    // Has to come first, because paragraph_ points into pending_, which is emptied below.
    closeParagraph();
    if (pending_ && !discard_) {
        if (pending_->paragraphs.empty()) {
            errors_.push_back({ pendingSource_.file, pendingSource_.line,
                                "block '" + pending_->name + "' has no paragraphs" });
        } else {
            // The index is the size before the push, so the first block gets 0. The name is read
            // before the block is moved, and sources_ grows with blocks_ so that one index serves
            // both.
            content_.index_.emplace(pending_->name, content_.blocks_.size());
            content_.blocks_.push_back(std::move(*pending_));
            content_.sources_.push_back(pendingSource_);
        }
    }
    pending_.reset();
    block_ = nullptr;
    discard_ = false;
}

}  // namespace amud::text
