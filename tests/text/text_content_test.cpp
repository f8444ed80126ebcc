// SPDX-License-Identifier: MIT
// The content loader: the sample blocks come through as stored, strings keep every
// invisible character, shared styles and overrides combine as written, and a malformed
// file is reported with its name, the line and the fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/text/sample_content.hpp"
#include "text/text_content.hpp"

namespace amud::text {
namespace {

using amud::testing::sampleContent;

// Wraps one text in a one-element span, so line numbers in the result count from the first line of
// `text`. The span covers the local `source`, which only has to last for the call. The default
// file name serves the tests that never look at it, and those that check a reported name pass
// their own.
TextContent::LoadResult parseOne(std::string_view text, std::string_view file = "test.blocks")
{
    const ContentSource source { file, text };
    return TextContent::parse(std::span<const ContentSource>(&source, 1));
}

TEST(TextContent, BlocksKeepTheirStoredValues)
{
    const TextBlock* heading = sampleContent().find("about_heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->width, 149.05);
    EXPECT_DOUBLE_EQ(heading->height, 41.05);
    EXPECT_EQ(heading->lineFlow, LineFlow::Horizontal);
    // The count is asserted before the element is indexed, so content with no paragraph stops the
    // test here instead of reading past the end of the vector.
    ASSERT_EQ(heading->paragraphs.size(), 1u);
    EXPECT_EQ(heading->paragraphs[0].align, Align::Justify);
    EXPECT_EQ(heading->paragraphs[0].lastLineAlign, Align::End);
    ASSERT_EQ(heading->paragraphs[0].runs.size(), 1u);
    const TextRun& run = heading->paragraphs[0].runs[0];
    EXPECT_EQ(run.text, ":درباره پروژه");
    EXPECT_EQ(run.family, kMainFamily);
    EXPECT_DOUBLE_EQ(run.size, 33);
    // Colours are held as one number in red, green, blue order, two hex digits each, so the grey
    // #666666 is 0x666666.
    EXPECT_EQ(run.color, 0x666666u);
    EXPECT_DOUBLE_EQ(run.lineHeightPercent, 115.897436);
    EXPECT_DOUBLE_EQ(run.trackingPercent, -3);
    EXPECT_DOUBLE_EQ(run.opacity, 1);
    EXPECT_FALSE(run.highlight.has_value());

    const TextBlock* tab = sampleContent().find("tab_part_three");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->lineFlow, LineFlow::Vertical);
    EXPECT_DOUBLE_EQ(tab->width, 62.6);
    EXPECT_DOUBLE_EQ(tab->height, 153.45);
    EXPECT_EQ(tab->paragraphs[0].align, Align::End);

    EXPECT_EQ(sampleContent().find("no_such_block"), nullptr);
}

TEST(TextContent, TopicCaptionsDifferOnlyInGlyphColour)
{
    const TextBlock* up = sampleContent().find("topic_route_info_up");
    const TextBlock* down = sampleContent().find("topic_route_info_down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    // at() throws when a paragraph or run is missing, which fails the test instead of reading
    // outside the vectors.
    const TextRun& upRun = up->paragraphs.at(0).runs.at(0);
    EXPECT_EQ(upRun.text, "اطلاعات مســیر");
    EXPECT_EQ(upRun.color, 0xffff99u);
    EXPECT_EQ(upRun.highlight, std::optional<Rgb>(0x990000));
    EXPECT_DOUBLE_EQ(upRun.highlightOpacity, 1);
    EXPECT_EQ(down->paragraphs.at(0).runs.at(0).color, 0xffffffu);

    // A copy of the "up" block takes the other's name and glyph colour and must then equal it
    // under the block's own comparison. Any further difference between the two that the comparison
    // covers, say in size or highlight, makes this fail without a check for each field.
    TextBlock recoloured = *up;
    recoloured.name = down->name;
    recoloured.paragraphs[0].runs[0].color = 0xffffff;
    EXPECT_EQ(recoloured, *down);
}

TEST(TextContent, TipCardHasNumeralRunAndBlankParagraph)
{
    const TextBlock* tip = sampleContent().find("tip_last_pillar");
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->paragraphs.size(), 3u);
    const auto& sentence = tip->paragraphs[0].runs;
    ASSERT_EQ(sentence.size(), 3u);
    // The number is a run of its own in the numeral family, with no spaces in it. The spaces
    // around it belong to the neighbouring runs, so the first must end with one and the third must
    // start with one.
    EXPECT_EQ(sentence[1].family, kNumeralFamily);
    EXPECT_EQ(sentence[1].text, "1452");
    EXPECT_TRUE(sentence[0].text.ends_with(" "));
    EXPECT_TRUE(sentence[2].text.starts_with(" "));
    EXPECT_NE(sentence[0].text.find("\u200C"), std::string::npos);   // written as \zwnj
    EXPECT_TRUE(tip->paragraphs[1].isEmpty());
    // A blank paragraph is not one without runs: it still holds a run with empty text, and that
    // run carries a size, here 20.
    EXPECT_DOUBLE_EQ(tip->paragraphs[1].runs[0].size, 20);
}

TEST(TextContent, StringsAreKeptExactlyAsWritten)
{
    // `written` is what stands between the quotes in the content file, after the C++ compiler has
    // resolved its own escapes, and `expected` is the run's text after loading. The C++ literal
    // "a\\\"b\\\\c" reaches the parser as a\"b\\c and must load as a"b\c.
    struct Case { const char* name; std::string written; std::string expected; };
    // The first three rows hold text that must pass through untouched, while the escape rows must
    // turn into the character they name. The last row matters because a # at the start of a line
    // opens a comment, yet inside quotes it is plain text.
    const Case cases[] = {
        { "spaces at both ends and in a row", "  عمود   شماره ", "  عمود   شماره " },
        { "tatweel", "تجـــربیات", "تجـــربیات" },
        { "typed zero-width non-joiner", "می\u200Cروم", "می\u200Cروم" },
        { "named escape", "می\\zwnjروم", "می\u200Cروم" },
        { "code point escape", "می\\u{200C}روم", "می\u200Cروم" },
        { "tatweel by code point", "\\u{640}", "\u0640" },
        { "quote and backslash", "a\\\"b\\\\c", "a\"b\\c" },
        { "a hash inside a string", "#1 ،", "#1 ،" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The smallest file that holds one run, with the case's text put between the quotes as it
        // is. A quote or backslash in `written` must therefore already be escaped for the content
        // format.
        const std::string file = "style s family=\"Adobe Arabic\" size=30 color=#000000 line-height=100\n"
                                 "block b width=100 height=100\n"
                                 "paragraph align=start\n"
                                 "run s \"" + c.written + "\"\n";
        const auto result = parseOne(file);
        // The streamed message is evaluated only when the assertion fails, and the test for an
        // empty list keeps it from indexing an error that is not there.
        ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors[0].describe());
        EXPECT_EQ(result->find("b")->paragraphs[0].runs[0].text, c.expected);
    }
}

TEST(TextContent, StylesInheritAndRunsOverride)
{
    // Values come from three layers, the nearest one winning. The first run gets size 45 from its
    // own line, the family and highlight from `child`, and line height 90, tracking -1.9 and
    // opacity 0.97 from `base`.
    const auto result = parseOne(
        "style base family=\"Adobe Arabic\" size=30 color=#000000 line-height=90 tracking=-1.9 opacity=0.97\n"
        "style child from base family=\"B Compset\" highlight=#660000 highlight-opacity=0.75\n"
        "paragraph-style centred align=center last=center\n"
        "block b width=10 height=20 flow=vertical\n"
        "  paragraph centred last=end\n"
        "    run child size=45 \"12\"\n"
        "    run base color=#006600 \" ،\"\n");
    ASSERT_TRUE(result.ok()) << result.errors.at(0).describe();
    const TextBlock& block = *result->find("b");
    EXPECT_EQ(block.lineFlow, LineFlow::Vertical);
    EXPECT_EQ(block.paragraphs[0].align, Align::Center);
    EXPECT_EQ(block.paragraphs[0].lastLineAlign, Align::End);
    const TextRun& numeral = block.paragraphs[0].runs[0];
    EXPECT_EQ(numeral.family, kNumeralFamily);
    EXPECT_DOUBLE_EQ(numeral.size, 45);
    EXPECT_DOUBLE_EQ(numeral.lineHeightPercent, 90);
    EXPECT_DOUBLE_EQ(numeral.trackingPercent, -1.9);
    EXPECT_DOUBLE_EQ(numeral.opacity, 0.97);
    EXPECT_EQ(numeral.highlight, std::optional<Rgb>(0x660000));
    EXPECT_DOUBLE_EQ(numeral.highlightOpacity, 0.75);
    // This run uses `base` directly, so it must have no highlight: what `child` adds must not leak
    // back into the style it was made from. Its own color=#006600 replaces black, and size 30
    // stays.
    const TextRun& plain = block.paragraphs[0].runs[1];
    EXPECT_EQ(plain.family, kMainFamily);
    EXPECT_EQ(plain.color, 0x006600u);
    EXPECT_DOUBLE_EQ(plain.size, 30);
    EXPECT_FALSE(plain.highlight.has_value());
}

TEST(TextContent, ErrorsNameFileLineAndFault)
{
    const std::string style = "style s family=\"Adobe Arabic\" size=30 color=#000000 line-height=100\n";
    const std::string block = "block b width=100 height=50\n";
    struct Case { const char* name; std::string text; int line; const char* fault; };
    const Case cases[] = {
        { "unknown keyword", style + "blok b width=1 height=1\n", 2, "unknown keyword 'blok'" },
        { "unknown family", "style s family=\"Times\" size=30 color=#000000 line-height=100\n", 1, "unknown family" },
        { "bad colour", "style s family=\"Adobe Arabic\" size=30 color=#ff00 line-height=100\n", 1, "bad value '#ff00' for color" },
        { "style lacks size", "style s family=\"Adobe Arabic\" color=#000000 line-height=100\n", 1, "lacks size" },
        { "unknown style", style + block + "paragraph align=start\nrun t \"x\"\n", 4, "unknown style 't'" },
        { "run outside a paragraph", style + block + "run s \"x\"\n", 3, "run outside a paragraph" },
        { "paragraph outside a block", "paragraph align=start\n", 1, "paragraph outside a block" },
        { "unclosed string", style + block + "paragraph align=start\nrun s \"abc\n", 4, "no closing quote" },
        { "unknown escape", style + block + "paragraph align=start\nrun s \"a\\qb\"\n", 4, "unknown escape" },
        { "bad code point", style + block + "paragraph align=start\nrun s \"\\u{D800}\"\n", 4, "malformed escape" },
        { "empty run beside another", style + block + "paragraph align=start\nrun s \"x\"\nrun s \"\"\n", 5,
          "empty run must be the only run" },
        { "block without paragraphs", style + block, 2, "has no paragraphs" },
        { "duplicate block", style + block + "paragraph align=start\nrun s \"x\"\n" + block, 5, "defined twice" },
        { "missing height", style + "block b width=100\n", 2, "needs width" },
        { "bad alignment", style + block + "paragraph align=middle\n", 3, "bad value 'middle' for align" },
        { "text without a run", style + block + "paragraph align=start\nrun s\n", 4, "expected: run STYLE" },
        { "invalid UTF-8", style + block + "paragraph align=start\nrun s \"\xC3\x28\"\n", 4, "not valid UTF-8" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = parseOne(c.text, "content/text/broken.blocks");
        EXPECT_FALSE(result.ok());
        ASSERT_FALSE(result.errors.empty());
        // Only the first error is compared, so a row may lead to more. In the duplicate row, for
        // instance, the repeated block also has no paragraphs.
        const Diagnostic& error = result.errors.front();
        EXPECT_EQ(error.file, "content/text/broken.blocks");
        EXPECT_EQ(error.line, c.line);
        // The fault is looked for as a part of the message, so the wording around it is free to
        // change. The file and line at the front of describe() are fixed exactly.
        EXPECT_NE(error.message.find(c.fault), std::string::npos) << error.message;
        EXPECT_TRUE(error.describe().starts_with("content/text/broken.blocks:" + std::to_string(c.line) + ": "));
    }
}

TEST(TextContent, ReportsEveryFaultAndNamesTheRightFile)
{
    const std::string style = "style s family=\"Adobe Arabic\" size=30 color=#000000 line-height=100\n";
    const std::string good = style + "block b width=100 height=50\nparagraph align=start\nrun s \"x\"\n";
    const std::string second = "\n\nblock b width=1 height=1\nparagraph align=start\nrun s \"y\"\nrun q \"z\"\n";
    const ContentSource sources[] = { { "first.blocks", good }, { "second.blocks", second } };
    const auto result = TextContent::parse(sources);
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].describe(), "second.blocks:3: block 'b' is defined twice");
    EXPECT_EQ(result.errors[1].file, "second.blocks");
    EXPECT_EQ(result.errors[1].line, 6);
}

TEST(TextContent, RemembersWhereEachBlockIsDefined)
{
    const auto result = parseOne("# comment\n\nstyle s family=\"Adobe Arabic\" size=30 color=#000000 line-height=100\r\n"
                                 "block first width=1 height=1\r\nparagraph align=start\nrun s \"x\"\n"
                                 "block second width=1 height=1\nparagraph align=start\nrun s \"y\"\n",
                                 "here.blocks");
    ASSERT_TRUE(result.ok());
    ASSERT_NE(result->sourceOf("second"), nullptr);
    EXPECT_EQ(result->sourceOf("first")->line, 4);
    EXPECT_EQ(result->sourceOf("second")->line, 7);
    EXPECT_EQ(result->sourceOf("second")->file, "here.blocks");
    EXPECT_EQ(result->blocks().size(), 2u);
    EXPECT_EQ(result->blocks()[0].name, "first");
}

// The files named on a command line: read from disk as one body of content (the second
// file uses the first one's style), each block remembered in its own file, and a name
// that cannot be read is the error, named.
TEST(TextContent, LoadsNamedFilesFromDiskAndNamesOneThatCannotBeRead)
{
    const std::string folder = ::testing::TempDir();
    const std::string first = folder + "amud_first.blocks", second = folder + "amud_second.blocks";
    const std::string style = "style s family=\"Adobe Arabic\" size=30 color=#000000 line-height=100\n";
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before loadFiles reads it.
    std::ofstream(first) << style << "block a width=1 height=1\nparagraph align=start\nrun s \"\\u{200C}x\"\n";
    std::ofstream(second) << "# s is the first file's style\n\nblock b width=1 height=1\nparagraph align=start\nrun s \"y\"\n";

    const auto loaded = TextContent::loadFiles({ first, second });
    // Errors are printed before the assertion, which would otherwise stop the test without saying
    // what was wrong.
    for (const auto& error : loaded.errors)
        ADD_FAILURE() << error.describe();
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded->blocks().size(), 2u);
    EXPECT_EQ(loaded->find("a")->paragraphs[0].runs[0].text, "\u200Cx");
    EXPECT_EQ(loaded->sourceOf("a")->file, first);
    EXPECT_EQ(loaded->sourceOf("b")->file, second);
    EXPECT_EQ(loaded->sourceOf("b")->line, 3);

    const std::string missing = folder + "amud_no_such.blocks";
    // One readable file does not save the load: the result is not ok, and the missing name is the
    // single error. describe() gives the path and the fault with no line number between them.
    const auto unreadable = TextContent::loadFiles({ first, missing });
    EXPECT_FALSE(unreadable.ok());
    ASSERT_EQ(unreadable.errors.size(), 1u);
    EXPECT_EQ(unreadable.errors[0].describe(), missing + ": cannot be read");
    std::remove(first.c_str());
    std::remove(second.c_str());
}

}  // namespace
}  // namespace amud::text
