// SPDX-License-Identifier: MIT
// The art check on small sets of files: each malformed file is named with its
// line and what is wrong, a missing drawing is reported as missing and not
// as malformed, and aliases and grounds resolve as the conventions say.
#include "render/art_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amud::art {
namespace {

// Builds small sets of art files in memory, runs checkArt on them against one fixed list of needs,
// and looks for expected messages in the report's malformed, missing and unused lists. The SVG
// texts, groundSvg and someNeeds are shared, so a change to one of them shifts the expectations of
// several tests at once. anyContains matches a part of a message, and joined prints the whole list
// when an expectation fails. The page list test at the end stands apart: it calls parsePageList
// directly and needs no files.
const char* const buttonSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"56\" height=\"56\" viewBox=\"0 0 56 56\">\n"
    "<g id=\"up\"><rect width=\"56\" height=\"56\"/></g>\n"
    "<g id=\"over\"><rect width=\"56\" height=\"56\"/></g>\n"
    "<g id=\"down\"><rect width=\"56\" height=\"56\"/></g>\n"
    "</svg>\n";

// The one top-level group is "panel", the layer that the motion texts animate. The case of a
// button borrowing Menu.svg relies on there being no "up" group here.
const char* const clipSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">\n"
    "<g id=\"panel\"><rect width=\"100\" height=\"50\"/></g>\n"
    "</svg>\n";

// Both values go into the attributes as given, so a case can pass a bad page list such as "4-" or
// a bad colour such as "brown". The text has a single line, hence the ":1:" in the fault expected
// for "4-".
std::string groundSvg(const std::string& pages, const std::string& letterbox = "#2b1d12")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"480\" height=\"800\" viewBox=\"0 0 480 800\" "
           "data-pages=\"" + pages + "\" data-letterbox=\"" + letterbox + "\"><rect width=\"480\" height=\"800\"/></svg>\n";
}

// The number in each need is its frame count: with 17 for Menu, a key at 17 passes and one at 18
// is a fault. The flag after it says whether the drawing is required, and the closing text comes
// back in brackets in the message about a missing drawing.
ArtNeeds someNeeds()
{
    ArtNeeds needs;
    needs.drawings = {
        {"Menu", DrawingKind::Clip, 17, true, "Menu on page 4"},
        {"Menu.play", DrawingKind::Button, 1, true, "Menu/play on page 4"},
        {"page.stop", DrawingKind::Button, 1, true, "stop on page 4"},
        {"Timer", DrawingKind::Clip, 1800, false, "Timer on page 4"},
    };
    // Page 4 alone is shown, so a set whose only ground is for page 5 leaves page 4 without one
    // and that ground unused.
    needs.shownPages = {4};
    return needs;
}

// A case-sensitive search for a substring; an empty list gives false.
bool anyContains(const std::vector<std::string>& lines, const std::string& part)
{
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Searches the described text, where file name, line and message stand together, so one string
// such as "Menu.motion:3: unknown property 'spin'" checks all three.
bool anyContains(const std::vector<Diagnostic>& faults, const std::string& part)
{
    for (const auto& fault : faults) {
        if (fault.describe().find(part) != std::string::npos)
            return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

std::string joined(const std::vector<Diagnostic>& faults)
{
    return describe(faults);
}

TEST(ArtCheck, ACompleteSetHasNoFault)
{
    // Several limits are met here without a fault: the last key, 17, equals Menu's frame count,
    // page.stop has only an alias, Timer has no drawing because it is not required, and icon.svg
    // answers no need yet must not be listed as unused.
    const auto files = ArtFiles::fromTexts({
        {"Menu.svg", clipSvg},
        {"Menu.motion", "layer panel\n  key 1 y=60 opacity=0\n  key 17 y=0 opacity=1 ease=out\n"},
        {"Menu.play.svg", buttonSvg},
        {"page.stop.alias", "Menu.play\n"},
        {"ground-main.svg", groundSvg("4")},
        {"icon.svg", clipSvg},
    });
    const ArtReport report = checkArt(files, someNeeds());
    EXPECT_TRUE(report.malformed.empty()) << joined(report.malformed);
    EXPECT_TRUE(report.missing.empty()) << joined(report.missing);
    EXPECT_TRUE(report.unused.empty()) << joined(report.unused);
    // The result is the file name of the alias's target, not its key.
    EXPECT_EQ(resolveDrawing(files, "page.stop"), "Menu.play.svg");
}

TEST(ArtCheck, EachMalformedFileIsNamedWithItsLineAndFault)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string expected;  // a part of one malformed line
    };
    const std::vector<Case> cases = {
        {"unclosed element", {{"Menu.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\">\n<g>\n</svg>\n"}},
         "Menu.svg: librsvg cannot read it"},
        {"text element", {{"Menu.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n<g id=\"a\">\n<text>x</text></g></svg>"}},
         "Menu.svg:3: <text> is not allowed"},
        {"gradient sharing a layer's id",
         {{"Menu.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n"
                       "<defs><linearGradient id=\"panel\"><stop offset=\"0\"/></linearGradient></defs>\n"
                       "<g id=\"panel\"><rect width=\"9\" height=\"9\" fill=\"url(#panel)\"/></g></svg>"}},
         "Menu.svg:3: id \"panel\" is already the id of the element on line 2"},
        {"id repeated inside a group", {{"Menu.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n"
                                                     "<g id=\"a\"><rect id=\"r\"/>\n<rect id=\"r\"/></g></svg>"}},
         "Menu.svg:3: id \"r\" is already the id of the element on line 2"},
        {"no viewBox", {{"Menu.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"><g id=\"a\"/></svg>"}},
         "Menu.svg:1: the root has no viewBox"},
        {"button without over", {{"Menu.play.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\"><g id=\"up\"/><g id=\"down\"/></svg>"}},
         "Menu.play.svg: a button's drawing needs a top-level <g id=\"over\">"},
        {"state group not top-level", {{"Menu.play.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\"><g id=\"up\"/><g id=\"over\"/><g><g id=\"down\"/></g></svg>"}},
         "needs a top-level <g id=\"down\">"},
        {"unknown motion property", {{"Menu.svg", clipSvg}, {"Menu.motion", "layer panel\n  key 1 x=0\n  key 5 spin=3\n"}},
         "Menu.motion:3: unknown property 'spin'"},
        {"key without layer", {{"Menu.svg", clipSvg}, {"Menu.motion", "# entrance\nkey 1 x=0\n"}},
         "Menu.motion:2: a key line must follow a layer line"},
        {"keys out of order", {{"Menu.svg", clipSvg}, {"Menu.motion", "layer panel\nkey 5 x=0\nkey 3 x=1\n"}},
         "Menu.motion:3: key 3 of layer 'panel' does not come after key 5"},
        {"bad ease", {{"Menu.svg", clipSvg}, {"Menu.motion", "layer panel\nkey 1 x=0\nkey 3 x=1 ease=bounce\n"}},
         "Menu.motion:3: ease= is linear, in, out, in-out or step"},
        {"opacity out of range", {{"Menu.svg", clipSvg}, {"Menu.motion", "layer panel\nkey 1 opacity=1.5\n"}},
         "Menu.motion:2: opacity= must lie between 0 and 1"},
        {"clip with three numbers", {{"Menu.svg", clipSvg}, {"Menu.motion", "layer panel\nkey 1 clip=0,0,10\n"}},
         "Menu.motion:2: clip= needs X,Y,W,H"},
        {"layer names no group", {{"Menu.svg", clipSvg}, {"Menu.motion", "\nlayer glow\nkey 1 x=0\n"}},
         "Menu.motion:2: layer 'glow' names no top-level group of Menu.svg"},
        {"key past the last frame", {{"Menu.svg", clipSvg}, {"Menu.motion", "layer panel\nkey 1 x=0\nkey 18 x=5\n"}},
         "Menu.motion:3: key 18 is past the clip's last frame, 17"},
        {"motion of a button", {{"Menu.play.svg", buttonSvg}, {"Menu.play.motion", "layer up\nkey 1 x=0\n"}},
         "Menu.play is a button, and only a clip has frames"},
        {"motion without drawing", {{"Menu.motion", "layer panel\nkey 1 x=0\n"}},
         "there is no drawing Menu.svg"},
        {"motion beside an alias", {{"Menu.svg", clipSvg}, {"Other.alias", "Menu\n"}, {"Other.motion", "layer panel\nkey 1 x=0\n"}},
         "Other.motion: Other borrows another key's drawing"},
        {"alias to nothing", {{"page.stop.alias", "Menu.pley\n"}}, "page.stop.alias:1: 'Menu.pley' has no drawing"},
        {"alias loop", {{"page.stop.alias", "Menu.play\n"}, {"Menu.play.alias", "page.stop\n"}}, "an alias loop"},
        {"alias of a button to a drawing without states", {{"Menu.svg", clipSvg}, {"page.stop.alias", "Menu\n"}},
         "page.stop.alias: the button borrows Menu.svg, which has no <g id=\"up\">"},
        {"ground pages unreadable", {{"ground-main.svg", groundSvg("4-")}}, "ground-main.svg:1: data-pages: '4-'"},
        {"ground page out of range", {{"ground-main.svg", groundSvg("4,90")}}, "names page 90, outside 1-86"},
        {"ground letterbox not a colour", {{"ground-main.svg", groundSvg("4", "brown")}}, "data-letterbox is a colour"},
        {"two grounds on a page", {{"ground-a.svg", groundSvg("1-4")}, {"ground-b.svg", groundSvg("4")}},
         "page 4 has 2 grounds: ground-a.svg and ground-b.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a file set of its own, so no fault carries over. Many of these sets also
        // lack required drawings, but those land in the missing list, which is not looked at here.
        const ArtReport report = checkArt(ArtFiles::fromTexts(c.files), someNeeds());
        // Passes if at least one fault contains the text; further faults from the same files do
        // not fail the case.
        EXPECT_TRUE(anyContains(report.malformed, c.expected)) << "got:\n" << joined(report.malformed);
    }
}

TEST(ArtCheck, AMissingDrawingIsMissingNotMalformed)
{
    // Menu and the ground for page 4 are present, which leaves the two required buttons, Menu.play
    // and page.stop, as the drawings to be missed.
    const auto files = ArtFiles::fromTexts({{"Menu.svg", clipSvg}, {"ground-main.svg", groundSvg("4")}});
    const ArtReport report = checkArt(files, someNeeds());
    EXPECT_TRUE(report.malformed.empty()) << joined(report.malformed);
    // The message is put together from the need's key, its kind and its closing text.
    EXPECT_TRUE(anyContains(report.missing, "Menu.play: no drawing (button, Menu/play on page 4)"));
    EXPECT_TRUE(anyContains(report.missing, "page.stop: no drawing"));
    // A timer that draws nothing is never asked for.
    EXPECT_FALSE(anyContains(report.missing, "Timer"));
}

TEST(ArtCheck, APageWithoutGroundAndADrawingForNothingAreReported)
{
    // Menux begins with a needed key but is not one, so this shows that keys are compared whole.
    const auto files = ArtFiles::fromTexts({{"Menu.svg", clipSvg}, {"Menux.svg", clipSvg}, {"ground-x.svg", groundSvg("5")}});
    const ArtReport report = checkArt(files, someNeeds());
    EXPECT_TRUE(anyContains(report.missing, "page 4: no ground"));
    EXPECT_TRUE(anyContains(report.unused, "Menux.svg: no object the app shows has the key Menux"));
    EXPECT_TRUE(anyContains(report.unused, "ground-x.svg: pages 5 are never shown"));
}

TEST(PageList, ReadsPagesAndRanges)
{
    EXPECT_EQ(parsePageList("1,2,5-7").value, (std::vector<int> {1, 2, 5, 6, 7}));
    // Spaces around an entry and around the comma are ignored, and a range includes both its ends:
    // "22-24" gives 22, 23 and 24.
    EXPECT_EQ(parsePageList(" 22-24 , 30").value, (std::vector<int> {22, 23, 24, 30}));
    // In order: an empty list, a range that runs backwards, something that is not a number, an
    // empty entry between commas, and a range without an end.
    for (const char* bad : {"", "5-3", "a", "1,,2", "3-"}) {
        SCOPED_TRACE(bad);
        const auto read = parsePageList(bad);
        EXPECT_FALSE(read);
        // A failed read must also say why, so a false result with no error text fails too.
        EXPECT_FALSE(read.errors.empty());
    }
}

}  // namespace
}  // namespace amud::art
