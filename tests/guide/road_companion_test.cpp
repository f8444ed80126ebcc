// SPDX-License-Identifier: MIT
// The road companion: the number typed key by key, the answers' distances and
// nearest points (worked out by hand from the pillar spacing and the map's
// tables), the overlay's keys and what it lets through while it is open, and
// every computed text laid out in its box for every pillar and every day of a
// year.
#include "almanac/civil_date.hpp"
#include "almanac/prayer_times.hpp"
#include "almanac/road_geometry.hpp"
#include "app/text_node.hpp"
#include "guide/companion_answers.hpp"
#include "guide/companion_layout.hpp"
#include "guide/pillar_entry.hpp"
#include "tests/menus/sim_session.hpp"
#include "text/content_check.hpp"
#include "text/faces.hpp"
#include "text/text_engine.hpp"
#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace amud {
namespace {

using testing::SimSession;

TEST(PillarEntry, FollowsItsKeyTable)
{
    // Each row is one key: a digit, or -1 for delete; then what is typed after it.
    struct Row {
        int key;
        const char* typed;
        bool changed;
    } rows[] = {
        {-1, "", false}, {0, "0", true},      {0, "0", false},     {7, "7", true},       {2, "72", true},
        {5, "725", true}, {1, "7251", true}, {9, "7251", false},  {-1, "725", true},    {-1, "72", true},
        {-1, "7", true}, {-1, "", true},     {1, "1", true},      {0, "10", true},      {0, "100", true},
    };
    PillarEntry entry;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("key ") + std::to_string(row.key) + " → '" + row.typed + "'");
        const bool changed = row.key < 0 ? entry.erase() : entry.typeDigit(row.key);
        EXPECT_EQ(changed, row.changed);
        EXPECT_EQ(entry.digits(), row.typed);
    }
}

TEST(PillarEntry, OnlyOneToFourteenFiftyTwoIsAPillar)
{
    struct Case {
        const char* keys;
        std::optional<int> pillar;
    } cases[] = {{"", std::nullopt}, {"0", std::nullopt}, {"1", 1}, {"1452", 1452}, {"1453", std::nullopt},
                 {"9999", std::nullopt}, {"01", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PillarEntry entry;
        for (const char* k = c.keys; *k; ++k)
            entry.typeDigit(*k - '0');
        EXPECT_EQ(entry.pillar(), c.pillar);
    }
}

std::string textOf(const std::vector<text::TextBlock>& blocks, std::string_view name)
{
    for (const auto& block : blocks) {
        if (block.name == name)
            return plainText(block);
    }
    ADD_FAILURE() << "no block " << name;
    return {};
}

std::vector<text::TextBlock> answersFor(const char* digits, std::optional<almanac::CivilDate> today = std::nullopt)
{
    PillarEntry entry;
    for (const char* k = digits; *k; ++k)
        entry.typeDigit(*k - '0');
    return CompanionAnswers(text::TextLibrary::app()).blocks(entry, today);
}

// Pillars are 50 m apart: (N − 1) × 50 m come, (1452 − N) × 50 m left, at 4 km/h.
TEST(CompanionAnswers, DistancesAreExact)
{
    struct Case {
        const char* pillar;
        const char* distance;
    } cases[] = {
        {"1", "این نخستین عمود است، در خروجی نجف | تا عمود 1452 در کربلا: 72/6 کیلومتر، 1451 عمود دیگر | "
              "پیاده تا آنجا با 4 کیلومتر در ساعت و بدون استراحت: 18 ساعت و 8 دقیقه"},
        {"2", "از عمود 1 در خروجی نجف تا اینجا: 0/1 کیلومتر | تا عمود 1452 در کربلا: 72/5 کیلومتر، 1450 "
              "عمود دیگر | پیاده تا آنجا با 4 کیلومتر در ساعت و بدون استراحت: 18 ساعت و 8 دقیقه"},
        {"725", "از عمود 1 در خروجی نجف تا اینجا: 36/2 کیلومتر | تا عمود 1452 در کربلا: 36/4 کیلومتر، 727 "
                "عمود دیگر | پیاده تا آنجا با 4 کیلومتر در ساعت و بدون استراحت: 9 ساعت و 5 دقیقه"},
        {"1451", "از عمود 1 در خروجی نجف تا اینجا: 72/5 کیلومتر | تا عمود 1452 در کربلا: 0/1 کیلومتر، 1 "
                 "عمود دیگر | پیاده تا آنجا با 4 کیلومتر در ساعت و بدون استراحت: 1 دقیقه"},
        {"1452", "از عمود 1 در خروجی نجف تا اینجا: 72/6 کیلومتر | این آخرین عمود است، در کربلا"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pillar);
        EXPECT_EQ(textOf(answersFor(c.pillar), "companion_distance"), c.distance);
    }
    EXPECT_EQ(walkingTime(4000), "1 ساعت");
    EXPECT_EQ(kilometres(36350), "36/4");
    EXPECT_EQ(kilometres(949), "0/9");
}

TEST(CompanionAnswers, NearestPointIsAheadElseBehind)
{
    struct Case {
        int pillar;
        int expected[4];     // per category, in the chooser's order: the point's pillar
        bool behind[4];
    } cases[] = {
        {1, {202, 1, 90, 70}, {false, false, false, false}},
        {725, {500, 960, 879, 1041}, {true, false, false, false}},
        {879, {500, 960, 879, 1041}, {true, false, false, false}},
        {1452, {500, 1292, 879, 1041}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pillar);
        const auto found = nearestPoints(c.pillar);
        ASSERT_EQ(found.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(found[std::size_t(i)].point->pillar, c.expected[i]);
            EXPECT_EQ(found[std::size_t(i)].behind, c.behind[i]);
            EXPECT_EQ(found[std::size_t(i)].metres, std::abs(c.expected[i] - c.pillar) * 50);
        }
    }
    // Headings come from the map's own captions (their first paragraph); a plain
    // pillar mark is headed by its category.
    const text::TextLibrary& library = text::TextLibrary::app();
    auto heading = [&](const char* captionClass) {
        std::string words;
        for (const auto& run : library.block(captionClass).paragraphs.front().runs)
            words += run.text;
        return words;
    };
    EXPECT_EQ(textOf(answersFor("879"), "companion_ahead"),
              heading("Symbol42b_270") + "، عمود 500: 19/0 کیلومتر پشت سر؛ جلوتر نیست | " + heading("Symbol25b_300")
                  + "، عمود 960: 4/1 کیلومتر جلوتر | مرکز درمانی، عمود 879: همین\u200Cجا | " + heading("Symbol54b_260")
                  + "، عمود 1041: 8/1 کیلومتر جلوتر");
}

TEST(CompanionAnswers, NoPillarClearsTheAnswersAndSaysWhy)
{
    for (const char* digits : {"", "0", "1453", "9999"}) {
        SCOPED_TRACE(digits);
        const auto blocks = answersFor(digits, almanac::CivilDate {2025, 8, 14});
        for (const char* answer : {"companion_distance", "companion_ahead", "companion_times", "companion_date",
                                   "companion_qibla"})
            EXPECT_EQ(textOf(blocks, answer), "") << answer;
        EXPECT_EQ(textOf(blocks, "companion_pillar"), digits);
        EXPECT_NE(textOf(blocks, "companion_message"), "");
        if (*digits) {
            EXPECT_NE(textOf(blocks, "companion_message").find(std::string("شمارهٔ ") + digits), std::string::npos);
        }
    }
    EXPECT_EQ(textOf(answersFor("725", almanac::CivilDate {2025, 8, 14}), "companion_message"), "");
}

TEST(CompanionAnswers, TheDayGivesTimesDatesAndTheFortiethDay)
{
    const auto blocks = answersFor("725", almanac::CivilDate {2025, 8, 14});
    // The times agree with the almanac's table (tests/almanac); here only their place.
    const auto times = almanac::prayerTimes({2025, 8, 14}, almanac::pillarPosition(725));
    ASSERT_TRUE(times);
    EXPECT_NE(textOf(blocks, "companion_times").find("اذان صبح " + almanac::clockTime(times->dawn)), std::string::npos);
    EXPECT_NE(textOf(blocks, "companion_times").find("نیمه\u200Cشب شرعی " + almanac::clockTime(times->midnight)),
              std::string::npos);
    EXPECT_EQ(textOf(blocks, "companion_date").substr(0, textOf(blocks, "companion_date").find(" | ")),
              "امروز 23 مرداد 1404، 20 صفر 1447 قمری");
    EXPECT_NE(textOf(blocks, "companion_date").find("امروز اربعین است"), std::string::npos);
    EXPECT_EQ(textOf(answersFor("725"), "companion_times"), "") << "no date, no times";
}

// 20 Safar 1447 fell on 14 August 2025 (the date the test above checks).
TEST(CompanionAnswers, TheFortiethDayIsCountedInWords)
{
    struct Case {
        almanac::CivilDate today;
        const char* countdown;
    } cases[] = {
        {{2025, 8, 12}, "تا اربعین، 20 صفر، 2 روز مانده است"},
        {{2025, 8, 13}, "فردا اربعین است، 20 صفر"},
        {{2025, 8, 14}, "امروز اربعین است، 20 صفر"},
        {{2025, 8, 15}, "دیروز اربعین بود، 20 صفر"},
        {{2025, 8, 16}, "از اربعین 2 روز گذشته است"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(almanac::isoDate(c.today));
        const std::string date = textOf(answersFor("725", c.today), "companion_date");
        const auto first = date.find(" | "), second = date.find(" | ", first + 3);
        ASSERT_NE(second, std::string::npos);
        EXPECT_EQ(date.substr(first + 3, second - first - 3), c.countdown);
        EXPECT_EQ(date.substr(second + 3),
                  "آغاز ماه قمری به رؤیت هلال است؛ این تاریخ و اربعین ممکن است یک روز جابه\u200Cجا شوند.\u200F");
    }
}

TEST(CompanionAnswers, QiblaIsBehindTheWalkerOnTheLeft)
{
    // From the road (heading about 339°) the qibla (about 200°) lies some 139° to the left.
    for (int pillar : {1, 725, 1452}) {
        SCOPED_TRACE(pillar);
        EXPECT_NEAR(qiblaTurnDegrees(pillar), -138.5, 2);
    }
    EXPECT_EQ(qiblaWords(-138.5), "پشت سر و سمت چپ شما");
    EXPECT_EQ(qiblaWords(0), "روبه\u200Cروی شما");
    EXPECT_EQ(qiblaWords(90), "سمت راست شما");
    EXPECT_EQ(qiblaWords(179), "پشت سر شما");
}

// Every computed text, laid out by the app's own text layer, fits its box with its
// digits in the numeral face: at every pillar, and every day of a year at the
// pillars whose times come out longest (the times do not depend on the pillar's
// digits otherwise).
TEST(CompanionAnswers, EveryTextFitsItsBoxAtAnyPillarAndDay)
{
    auto engine = text::createPangoEngine(text::Faces::embedded());
    auto expectFits = [&](const std::vector<text::TextBlock>& blocks, const std::string& what) {
        for (const auto& block : blocks) {
            for (const auto& problem : text::checkBlock(block, nullptr, *engine))
                ADD_FAILURE() << what << ": " << problem.describe();
            // A sentence that begins with a number would show it at the line's left end.
            for (const auto& paragraph : block.paragraphs) {
                if (block.name != "companion_pillar" && paragraph.runs.front().family == text::kNumeralFamily)
                    ADD_FAILURE() << what << ": " << block.name << " has a paragraph that begins with a number";
            }
        }
    };
    const almanac::CivilDate summer {2025, 6, 21};
    for (int pillar = 1; pillar <= 1452; ++pillar)
        expectFits(answersFor(std::to_string(pillar).c_str(), summer), "pillar " + std::to_string(pillar));
    for (int day = 0; day < 366; ++day) {
        const almanac::CivilDate date = almanac::addDays({2024, 1, 1}, day);
        expectFits(answersFor("1452", date), almanac::isoDate(date));
    }
    for (const char* digits : {"", "0", "1453", "9999"})
        expectFits(answersFor(digits), std::string("typed '") + digits + "'");
}

// A number cut about a separator (a decimal's, a clock's colon) draws its parts in
// reading order: laid out by the app's own text layer, the part before the
// separator stands left of the part after it, and each part's digits run left to
// right. A separator of a right-to-left kind (a right-to-left mark, say) would
// draw «36/2» as «2 36» under the fixed left-to-right paragraph direction.
TEST(CompanionAnswers, NumbersDrawTheirPartsInReadingOrder)
{
    auto engine = text::createPangoEngine(text::Faces::embedded());
    int numbersSeen = 0;
    for (const char* pillar : {"2", "725", "1000", "1451"}) {
        for (const auto& block : answersFor(pillar, almanac::CivilDate {2025, 8, 14})) {
            if (block.name != "companion_distance" && block.name != "companion_ahead"
                && block.name != "companion_times")
                continue;
            const auto laid = engine->layout(block);
            for (const auto& line : laid->geometry().lines) {
                const auto& runs = block.paragraphs[std::size_t(line.paragraph)].runs;
                // The leftmost point of each logical run on this line, and whether
                // any of its glyphs read right to left.
                std::map<int, double> leftOf;
                for (const auto& glyphs : line.runs) {
                    auto [at, fresh] = leftOf.emplace(glyphs.run, glyphs.left);
                    if (!fresh)
                        at->second = std::min(at->second, glyphs.left);
                    if (runs[std::size_t(glyphs.run)].family == text::kNumeralFamily) {
                        EXPECT_FALSE(glyphs.isRightToLeft) << pillar << " " << block.name << ": '"
                                                           << runs[std::size_t(glyphs.run)].text << "' reversed";
                    }
                }
                for (std::size_t r = 0; r + 2 < runs.size(); ++r) {
                    const bool cut = runs[r].family == text::kNumeralFamily
                                     && runs[r + 2].family == text::kNumeralFamily
                                     && text::decodeUtf8(runs[r + 1].text).size() == 1;
                    if (!cut || !leftOf.count(int(r)) || !leftOf.count(int(r + 2)))
                        continue;
                    ++numbersSeen;
                    EXPECT_LT(leftOf[int(r)], leftOf[int(r + 2)])
                        << pillar << " " << block.name << ": '" << runs[r].text << runs[r + 1].text
                        << runs[r + 2].text << "' draws its second part first";
                }
            }
        }
    }
    EXPECT_GT(numbersSeen, 20) << "the distances, the points ahead and the times all hold cut numbers";
}

// The overlay's keys: big enough, clear of each other, and standing where no map
// button does on any of the chooser's frames, so nothing meant for the map lands
// on a key and the map's own buttons cannot be hit while it is open.
TEST(RoadCompanion, KeysAreLargeAndStandWhereTheMapHasNoButton)
{
    for (const char* choice : {"", "z1", "z12", "z13", "z14"}) {
        SCOPED_TRACE(choice);
        SimSession sim;
        sim.show("nagh");
        if (*choice)
            sim(std::string("tap ") + choice);
        const auto mapButtons = testing::shownButtons(sim.pages());
        EXPECT_EQ(sim("tap companion_open"), "");
        const DisplayObject* overlay = sim.pages().child("companion");
        ASSERT_TRUE(overlay && overlay->isShown());
        const auto keys = testing::shownButtons(*overlay);
        ASSERT_EQ(keys.size(), 12u);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Rect a = keys[i]->stageHitArea();
            SCOPED_TRACE(keys[i]->pathName());
            const double least = keys[i]->pathName() == "companion_close" ? 44 : 56;
            EXPECT_GE(a.width, least);
            EXPECT_GE(a.height, least);
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= stageWidth && a.y + a.height <= stageHeight);
            for (std::size_t j = i + 1; j < keys.size(); ++j)
                EXPECT_FALSE(testing::overlaps(a, keys[j]->stageHitArea())) << keys[j]->pathName();
            for (const Button* mapButton : mapButtons) {
                if (mapButton->pathName() != "companion_open") {
                    EXPECT_FALSE(testing::overlaps(a, mapButton->stageHitArea())) << pathOf(*mapButton);
                }
            }
        }
        // Every spot of the map's buttons is dead while the overlay is open.
        for (const Button* mapButton : mapButtons) {
            SCOPED_TRACE(pathOf(*mapButton));
            EXPECT_EQ(sim.touch(mapButton->stageHitArea().centre()), "");
            EXPECT_TRUE(overlay->isShown());
        }
    }
}

// A raster is laid out for each text a computed block shows, never a stale one.
TEST(RoadCompanion, ComputedBlocksChangeRevisionWithTheirText)
{
    text::TextBlock block;
    block.name = "companion_pillar";
    block.width = 100;
    block.height = 60;
    block.paragraphs = CompanionAnswers::nothing();
    TextNode node(ComputedText {}, block, text::TextLibrary::app());
    const auto empty = node.revision();
    auto typed = answersFor("72");
    node.setParagraphs(typed.front().paragraphs);
    const auto seventyTwo = node.revision();
    EXPECT_NE(seventyTwo, empty);
    node.setParagraphs(typed.front().paragraphs);
    EXPECT_EQ(node.revision(), seventyTwo) << "the same text is the same raster";
    node.setParagraphs(answersFor("725").front().paragraphs);
    EXPECT_NE(node.revision(), seventyTwo);
    node.setParagraphs(CompanionAnswers::nothing());
    EXPECT_EQ(node.revision(), empty);
}

}  // namespace
}  // namespace amud
