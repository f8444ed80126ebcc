// SPDX-License-Identifier: MIT
// The content checks, on the laid-out geometry of each block.
#include "text/content_check.hpp"
#include "text/utf8.hpp"

#include <cstdio>


namespace amud::text {

namespace {

// Pads to at least four digits, so 0x41 gives "U+0041", while a longer code such as 0x1F600 keeps
// all five. Even eight digits fit the buffer.
std::string hex(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// Covers the ASCII, Arabic-Indic and extended Arabic-Indic digits.
bool isAnyDigit(char32_t cp)
{
    return (cp >= U'0' && cp <= U'9') || (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9);
}

// Only ASCII digits pass here. An Arabic-Indic digit such as U+0660 is therefore reported in
// either kind of run: here because it is not allowed, elsewhere because isAnyDigit catches it.
bool isNumeralRunCharacter(char32_t cp)
{
    return (cp >= U'0' && cp <= U'9') || cp == U' ' || cp == 0x060C;
}

// Indices count from 0 and the message from 1: (0, 2) becomes "paragraph 1, run 3".
std::string runName(std::size_t paragraph, std::size_t run)
{
    return "paragraph " + std::to_string(paragraph + 1) + ", run " + std::to_string(run + 1);
}

}  // namespace

std::vector<Diagnostic> checkBlock(const TextBlock& block, const BlockSource* source, TextEngine& engine)
{
    std::vector<Diagnostic> problems;
    const std::string file = source ? source->file : std::string("(unknown)");
    const int line = source ? source->line : 0;
    auto report = [&](std::string message) { problems.push_back({ file, line, "block " + block.name + ": " + message }); };

    for (std::size_t p = 0; p < block.paragraphs.size(); ++p) {
        const auto& runs = block.paragraphs[p].runs;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const bool numeral = runs[r].family == kNumeralFamily;
            // Works on whole code points, and each offending one gets its own report: "12" in a
            // text run gives two.
            for (char32_t cp : decodeUtf8(runs[r].text)) {
                if (numeral && !isNumeralRunCharacter(cp))
                    report(runName(p, r) + ": a \"B Compset\" run holds " + hex(cp)
                           + "; it may hold only digits, spaces and the Arabic comma");
                else if (!numeral && isAnyDigit(cp))
                    report(runName(p, r) + ": digit " + hex(cp)
                           + " in an \"Adobe Arabic\" run; put digits in a \"B Compset\" run of their own");
            }
        }
    }

    const auto laid = engine.layout(block);
    const BlockGeometry& geometry = laid->geometry();
    for (std::size_t i = 0; i < geometry.lines.size(); ++i) {
        const LineGeometry& line = geometry.lines[i];
        // The room in the message is measured across the lines: the box's width for vertical flow,
        // otherwise its height, less the inset.
        if (!line.shown) {
            report("line " + std::to_string(i + 1) + " of " + std::to_string(geometry.lines.size())
                   + " does not fit in the box (baseline at " + std::to_string(line.baseline) + ", room to "
                   + std::to_string((block.lineFlow == LineFlow::Vertical ? block.width : block.height) - kBlockInset)
                   + ")");
            // The first hidden line ends the loop, so a block gets one such report and its later
            // lines are not checked for width or faces.
            break;
        }
        // A word too long to wrap stands alone on a line longer than the line length.
        // Lines of several words are not measured so: a line's marks and swashes may
        // reach a little past its ends into the inset (the raster holds them), and
        // negative tracking, which the engine leaves off at a line's two ends, lengthens
        // a full line by up to that much.
        const double length = line.logicalRight - line.logicalLeft;
        const auto first = line.text.find_first_not_of(' ');
        // True when no space stands between the first and last non-space characters. For "ab cd"
        // the space at 2 lies before the last letter at 4, so it is false; for " ab " the space at
        // 3 lies after the letter at 2, so it is true. A line of spaces or an empty one counts as
        // one word.
        const bool oneWord = first == std::string::npos
            || line.text.find(' ', first) >= line.text.find_last_not_of(' ');
        // Half a unit of slack: with a line length of 100, a word of 100.4 passes and one of 100.6
        // is reported.
        if (oneWord && length > geometry.lineLength + 0.5)
            report("line " + std::to_string(i + 1) + " is wider than the box (" + std::to_string(length)
                   + " > " + std::to_string(geometry.lineLength) + "): a word too long to wrap");
        for (const GlyphRunGeometry& glyphRun : line.runs) {
            const TextRun& run = block.paragraphs[glyphRun.paragraph].runs[glyphRun.run];
            const FaceInfo* wanted = faceForRunFamily(run.family);
            // Faces are compared by pointer. A family with no known face gives null, which the
            // message has to allow for.
            if (glyphRun.face != wanted)
                report(runName(glyphRun.paragraph, glyphRun.run) + ": part of \"" + run.text + "\" is drawn with \""
                       + glyphRun.faceFamily + "\" because " + std::string(wanted ? wanted->className : "its face")
                       + " lacks it");
            for (char32_t missing : glyphRun.missingCharacters)
                report(runName(glyphRun.paragraph, glyphRun.run) + ": no embedded face has " + hex(missing));
        }
    }
    return problems;
}

// Keeps the order of the blocks in content, and within a block the order checkBlock found.
std::vector<Diagnostic> checkContent(const TextContent& content, TextEngine& engine)
{
    std::vector<Diagnostic> problems;
    for (const TextBlock& block : content.blocks()) {
        auto found = checkBlock(block, content.sourceOf(block.name), engine);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace amud::text
