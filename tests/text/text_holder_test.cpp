// SPDX-License-Identifier: MIT
// Holders of text blocks: the fonts-ready check and its repetition, registration that
// never waits for the faces, blocks that follow the holder's frames (one instance over
// a span, one shared block for calls with the same name), and hiding a block.
#include "app/text_holder.hpp"
#include "app/text_node.hpp"
#include "render/renderer.hpp"
#include "tests/app/test_tree.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <sstream>

namespace amud {
namespace {

using testing::TestRoot;

constexpr std::string_view kBlocks = R"(
style plain   family="Adobe Arabic" size=30 color=#ffffff line-height=115.897436
style digits  from plain family="B Compset"
block credit_line width=200 height=40
  paragraph align=start
    run plain "سپاس"
block fka width=200 height=40
  paragraph align=start
    run plain "درباره"
block middle_frames width=200 height=40
  paragraph align=end
    run plain "میانه"
block pillar_number width=100 height=40
  paragraph align=start
    run digits "1452"
)";

// EXPECT is used because GoogleTest's fatal assertions cannot return from a function that has a
// value to give back. If parsing fails, the failure is recorded and empty content is returned, so
// that HolderTree can still be built.
text::TextContent parsedBlocks()
{
    const text::ContentSource source {"holder_test.blocks", kBlocks};
    auto loaded = text::TextContent::parse(std::span(&source, 1));
    EXPECT_TRUE(loaded.ok());
    return loaded.ok() ? std::move(*loaded) : text::TextContent();
}

// A clip of four frames holding: credit_line for its whole life, fka as well, and
// middle_frames registered twice (frames 2 and 3) as one block.
class HolderClip final : public TextClip {
public:
    HolderClip(text::TextLibrary& library, FaceUse faces = FaceUse::Main)
        : TextClip("holder", "HolderClip", 4, {}, library, faces)
    {
        // Holding on frame 4 keeps the clip on its last frame, where the tests can look at it,
        // until something moves it.
        setFrameAction(4, [this] { hold(); });
        // These are four registrations but three blocks, because the two for `middle_frames` share
        // a name and a position and cover adjacent frames. The library still counts them as four
        // placements.
        text().setUp({
            {"credit_line", WholeLife {}, {0, 0}},
            {"fka", WholeLife {}, {0, 60}},
            {"middle_frames", FrameSpan {2, 2}, {0, 120}},
            {"middle_frames", FrameSpan {3, 3}, {0, 120}},
        });
    }
};

// Looks through the direct children by block name, not by instance name, since a block such as
// `credit_line` has no instance name. Null means the block is not on the display list at this
// moment, which the frame tests use to tell shown from not shown.
const TextNode* blockNamed(const DisplayObject& holder, std::string_view name)
{
    for (const auto& child : holder.children()) {
        if (const TextNode* block = child->asText(); block && block->blockName() == name)
            return block;
    }
    return nullptr;
}

// Faces that become available when the test says so; every check is counted.
struct LateFaces {
    bool available = false;
    int checks = 0;
    // The returned check keeps a pointer to this object, so a change to `available` is seen by the
    // next check. The object must stay in place for as long as the library may call it.
    text::FaceAvailability availability()
    {
        return [this](std::string_view name) {
            ++checks;
            EXPECT_EQ(name, "amud.Font_4") << "every holder checks Font_4 by its qualified name";
            return available;
        };
    }
};

// The order of the members matters. `library` is built from `content` and `faces`, so both come
// first, and `root` comes after it. Destruction runs the other way, so the clips under `root` are
// gone before the library they use.
struct HolderTree {
    text::TextContent content = parsedBlocks();
    LateFaces faces;
    text::TextLibrary library {content, faces.availability()};
    TestRoot root;
    HolderClip* clip = nullptr;

    void place(FaceUse use = FaceUse::Main)
    {
        // The clip is built by this function when the placement needs it, not here, so `use` is
        // captured by value. Showing frame 1 is what brings the clip into being, and only then can
        // childAs find it.
        root.addPlacement({1, 1, {0, 0}, [this, use] { return std::make_shared<HolderClip>(library, use); }});
        root.showFrame(1);
        clip = root.childAs<HolderClip>("holder");
        ASSERT_NE(clip, nullptr);
    }
    void tick() { advanceClips(root); }
};

TEST(TextHolder, BlocksFollowTheClipsFramesAndASharedNameIsOneInstance)
{
    HolderTree t;
    t.faces.available = true;
    t.place();
    const TextNode* credit = blockNamed(*t.clip, "credit_line");
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(t.library.holderRecord("HolderClip").placements, 4);

    struct Row {
        int frame;
        bool middleShown;
    };
    const TextNode* middleOnFrame2 = nullptr;
    for (const Row row : {Row {1, false}, Row {2, true}, Row {3, true}, Row {4, false}}) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        // place() has already brought the clip to frame 1, so the first row must not tick. Each
        // later row ticks once, giving frames 2, 3 and 4.
        if (row.frame > 1)
            t.tick();
        ASSERT_EQ(t.clip->currentFrame(), row.frame);
        EXPECT_EQ(blockNamed(*t.clip, "credit_line"), credit) << "a whole-life block keeps its instance";
        const TextNode* middle = blockNamed(*t.clip, "middle_frames");
        EXPECT_EQ(middle != nullptr, row.middleShown);
        // The pointer is kept so that frame 3 can be compared with it. Finding a block of the same
        // name there would not be enough, as it could be a second instance.
        if (row.frame == 2)
            middleOnFrame2 = middle;
        if (row.frame == 3) {
            EXPECT_EQ(middle, middleOnFrame2) << "two calls with one name are one block over frames 2-3";
        }
    }
}

TEST(TextHolder, OnlyAddressedBlocksCarryANameSoOnlyTheyAreListed)
{
    HolderTree t;
    t.faces.available = true;
    t.place();
    // child() finds by instance name, and here `fka` has one. The checks below show that
    // `credit_line` lacks both names while still being visible, so it is left out of a listing for
    // want of a name, not because it is hidden.
    EXPECT_EQ(t.clip->child("fka"), blockNamed(*t.clip, "fka"));
    const TextNode* credit = blockNamed(*t.clip, "credit_line");
    ASSERT_NE(credit, nullptr);
    EXPECT_TRUE(credit->instanceName().empty());
    EXPECT_TRUE(credit->className().empty());
    EXPECT_TRUE(credit->isVisible());
}

TEST(TextHolder, AHolderBuiltBeforeItsFacesRegistersAtOnceAndInstallsWhenALaterFrameFindsThem)
{
    HolderTree t;
    t.place();
    // Construction checked once and frame 1, entered as the clip was placed, again.
    EXPECT_EQ(t.faces.checks, 2);
    EXPECT_TRUE(t.clip->text().isWaitingForFaces());
    EXPECT_EQ(t.library.holderRecord("HolderClip").placements, 4) << "registration does not wait for the faces";
    EXPECT_EQ(t.library.holderRecord("HolderClip").constructions, 1);
    const TextNode* credit = blockNamed(*t.clip, "credit_line");
    ASSERT_NE(credit, nullptr);
    EXPECT_FALSE(credit->hasFaces());
    EXPECT_FALSE(t.library.isFaceRegistered("Font_4"));

    t.tick();   // frame 2: still not available
    EXPECT_EQ(t.faces.checks, 3);
    EXPECT_FALSE(credit->hasFaces());

    t.faces.available = true;
    // Read before the tick, because the proof of a repaint is that the scene's revision has grown
    // by the time the faces are in.
    const auto revision = t.root.scene.revision;
    t.tick();   // frame 3: the check succeeds and installs the faces
    EXPECT_EQ(t.faces.checks, 4);
    EXPECT_FALSE(t.clip->text().isWaitingForFaces());
    EXPECT_TRUE(t.library.isFaceRegistered("Font_4"));
    EXPECT_EQ(blockNamed(*t.clip, "credit_line"), credit) << "shown by the same holder, not constructed again";
    EXPECT_TRUE(credit->hasFaces());
    EXPECT_GT(t.root.scene.revision, revision) << "a repaint is asked for";
    EXPECT_EQ(t.library.holderRecord("HolderClip").constructions, 1);

    t.tick();                              // frame 4
    t.clip->gotoFrame(1, After::Hold);     // and one more constructed frame
    EXPECT_EQ(t.faces.checks, 4) << "once it has succeeded the check never runs again";
}

TEST(TextHolder, ANumeralBlockWaitsForBothFacesAndRegisteringAgainChangesNothing)
{
    HolderTree t;
    t.faces.available = true;
    // Both nodes are made before any holder has installed a face. Their answers change later
    // without the nodes being touched, so hasFaces() follows the library's present state and is
    // not settled at construction.
    const TextNode numeral(t.library.block("pillar_number"), t.library);
    const TextNode plain(t.library.block("credit_line"), t.library);

    t.place(FaceUse::Main);
    EXPECT_TRUE(plain.hasFaces());
    EXPECT_FALSE(numeral.hasFaces()) << "Font_5 is not registered by a Font_4-only holder";
    EXPECT_EQ(t.library.faceRegistrationCount(), 1);
    t.clip->text().installFaces();   // Font_4 again
    EXPECT_EQ(t.library.faceRegistrationCount(), 1);

    // A holder made by hand on the root, with no clip to run its check on entering a frame, so
    // checkFaces() is called directly. It asks for both faces, but Font_4 is already there and
    // only Font_5 raises the count, from 1 to 2.
    TextHolder numerals(t.library, t.root, FaceUse::MainAndNumeral);
    numerals.checkFaces();
    EXPECT_TRUE(numeral.hasFaces());
    EXPECT_EQ(t.library.faceRegistrationCount(), 2) << "Font_4 once, Font_5 once";
}

// Counts pixels in a stage rectangle that differ from the plain background
// that a page without artwork shows.
int inkedPixels(const Stage& stage, Rect area)
{
    // `area` is given in stage units and used below as pixel positions, which relies on a 480 by
    // 800 surface having one pixel for each stage unit.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 480, 800);
    cairo_t* cr = cairo_create(surface);
    fitStageToSurface(cr, 480, 800);
    const art::ArtFiles noArtwork;
    Renderer renderer(noArtwork);
    renderer.paint(cr, stage);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // reached the memory.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may be more than 480 times 4, so rows are found with it and not
    // with the width. In RGB24 the top byte of each 32-bit pixel is unused, which is why it is
    // masked off before the comparison.
    const int stride = cairo_image_surface_get_stride(surface);
    int count = 0;
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x)
            if ((*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xffffff) != 0x1e2a3a)
                ++count;
    cairo_surface_destroy(surface);
    return count;
}

TEST(TextHolder, SetBlockVisibleTakesTheBlockOffTheScreenAndOutOfTheStateListing)
{
    HolderTree t;   // first, so that it outlives the clip the page sequence holds
    t.faces.available = true;
    std::ostringstream out, err;
    Simulator sim(out, err, nullptr);
    auto& pages = sim.stage().pages();
    // A page no one else stands on at this point of the stage.
    pages.placeOnPages(85, 85, {100, 300}, [&t] { return std::make_shared<HolderClip>(t.library); });
    pages.showLabel("rah");
    auto* clip = static_cast<HolderClip*>(pages.find("holder"));
    ASSERT_NE(clip, nullptr);
    // The clip stands at (100, 300) and `fka` at (0, 60) inside it, which gives (100, 360) on the
    // stage, with the block's size of 200 by 40.
    const Rect fkaArea {100, 360, 200, 40};

    auto state = [&] {
        // The stream is emptied first, so each call returns the listing of that moment and a line
        // from an earlier one cannot satisfy a later search.
        out.str("");
        sim.runLine("state");
        return out.str();
    };
    EXPECT_NE(state().find("show holder/fka\n"), std::string::npos);
    // A loose lower limit: it shows that lettering is drawn without tying the test to an exact
    // glyph shape. The hidden case further down is strict, at zero pixels.
    EXPECT_GT(inkedPixels(sim.stage(), fkaArea), 20);

    ASSERT_TRUE(setBlockVisible(clip->text(), "fka", false));
    EXPECT_EQ(state().find("fka"), std::string::npos);
    EXPECT_EQ(inkedPixels(sim.stage(), fkaArea), 0);
    EXPECT_GT(inkedPixels(sim.stage(), {100, 300, 200, 40}), 20) << "the other block still shows";

    // An unknown name is answered with false, which lets a caller tell it from a block that was
    // really changed.
    EXPECT_FALSE(setBlockVisible(clip->text(), "no_such_block", false));
    ASSERT_TRUE(setBlockVisible(clip->text(), "fka", true));
    EXPECT_NE(state().find("show holder/fka\n"), std::string::npos);
}

}  // namespace
}  // namespace amud
