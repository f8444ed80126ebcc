// SPDX-License-Identifier: MIT
// The content check: each kind of bad block is caught and named with where it is
// defined, and the shipped content passes.
#include <gtest/gtest.h>

#include "text/content_check.hpp"

namespace amud::text {
namespace {

// Builds a run with the given face, text and size, leaving the other fields at their defaults. At
// size 30 the line height is 30 × 1.15897436, about 34.8 units, which decides how many lines a box
// can hold.
TextRun run(std::string_view family, std::string text, double size = 30)
{
    TextRun r;
    r.family = std::string(family);
    r.text = std::move(text);
    r.size = size;
    r.lineHeightPercent = 115.897436;
    return r;
}

TEST(ContentCheck, CatchesEachKindOfProblem)
{
    auto engine = createPangoEngine(Faces::embedded());
    // The file and line that describe() must put in front of each message.
    const BlockSource source { "content/text/tips.blocks", 12 };
    // fault is a piece of the message that at least one reported problem must contain.
    struct Case { const char* name; std::vector<TextRun> runs; double width, height; const char* fault; };
    // Each box is sized to bring out its own fault: 80 × 60 makes twelve words wrap past the
    // height, while 60 × 400 has height to spare, so only the width can fail.
    const Case cases[] = {
        { "digit in the main face", { run(kMainFamily, "عمود 12") }, 300, 60, "digit U+0031" },
        { "Persian digit in the main face", { run(kMainFamily, "عمود ۱۲") }, 300, 60, "digit U+06F1" },
        { "letter in the numeral face", { run(kNumeralFamily, "12 ب") }, 300, 60, "holds U+0628" },
        { "lines past the box", { run(kMainFamily, "یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده") }, 80, 60,
          "does not fit in the box" },
        { "word too long to wrap", { run(kMainFamily, "پیاده‌رویِ‌طولانی‌ترین‌واژه") }, 60, 400, "wider than the box" },
        { "character in neither face", { run(kMainFamily, "راه 中") }, 300, 60, "no embedded face has U+4E2D" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextBlock block { "tip_7", c.width, c.height, LineFlow::Horizontal,
                                       { TextParagraph { Align::Start, Align::Start, c.runs } } };
        const auto problems = checkBlock(block, &source, *engine);
        // Fatal, because problems.front() below needs a non-empty list.
        ASSERT_FALSE(problems.empty());
        bool found = false;
        for (const auto& problem : problems) {
            // One block may raise several problems. All of them must carry the place and block
            // name, but only one has to match the expected fault.
            EXPECT_TRUE(problem.describe().starts_with("content/text/tips.blocks:12: block tip_7: ")) << problem.describe();
            found = found || problem.message.find(c.fault) != std::string::npos;
        }
        EXPECT_TRUE(found) << problems.front().describe();
    }
}

TEST(ContentCheck, AcceptsAGoodBlockAndTheShippedContent)
{
    auto engine = createPangoEngine(Faces::embedded());
    // The numeral run also holds spaces and an Arabic comma, so this shows that the numeral face
    // is not limited to digits.
    const TextBlock good { "tip_8", 300, 80, LineFlow::Horizontal,
                                  { TextParagraph { Align::Start, Align::Start,
                                                    { run(kMainFamily, "میله "), run(kNumeralFamily, "1452 ، 20") } } } };
    // The source is optional: a block with no known place in a file is checked with null.
    EXPECT_TRUE(checkBlock(good, nullptr, *engine).empty());

    const auto loaded = TextContent::load();
    // Must stop the test on failure, since *loaded is read next.
    ASSERT_TRUE(loaded.ok());
    // Each problem is a separate non-fatal failure, so one run lists them all.
    for (const auto& problem : checkContent(*loaded, *engine))
        ADD_FAILURE() << problem.describe();
}

// Every caption of the labelled buttons is set in its group's own size, and the
// shipped content passes the check with them (above): the main face's size
// adjustment makes them fit, not smaller sizes.
TEST(ContentCheck, CaptionsUseTheirGroupsSizes)
{
    const auto loaded = TextContent::load();
    ASSERT_TRUE(loaded.ok());
    struct Group { double size; std::vector<std::string> classes; };
    const Group groups[] = {
        { 50, { "Symbol153_74", "Symbol154_75", "Symbol155_76", "Symbol156_77", "Symbol157_78" } },
        { 30, { "Symbol1jhgf_228" } },
        { 45, { "Symbol3_40", "Symbol6_42" } },
        { 38, { "Symbol6b_239", "Symbol7b_241", "Symbol8b_243", "Symbol9b_245" } },
    };
    // Guards against a vacuous pass: if no block name matched, no size would be compared.
    int captions = 0;
    for (const Group& group : groups)
        for (const std::string& holder : group.classes)
            for (const TextBlock& block : loaded->blocks()) {
                // The dot ends the class name, so Symbol3_40 cannot also match a longer name that
                // begins the same way.
                if (!block.name.starts_with(holder + "."))
                    continue;
                SCOPED_TRACE(block.name);
                ++captions;
                // Inside the inner loop, run is the loop variable and hides the helper function of
                // that name.
                for (const TextParagraph& paragraph : block.paragraphs)
                    for (const TextRun& run : paragraph.runs)
                        EXPECT_EQ(run.size, group.size);
            }
    // 5 × 2 + 7 × 1 = 17, the seven being 1 + 2 + 4 from the last three groups. Adding a class or
    // caption block to a group changes this total.
    EXPECT_EQ(captions, 17) << "five topic classes with two blocks, seven with one";
}

}  // namespace
}  // namespace amud::text
