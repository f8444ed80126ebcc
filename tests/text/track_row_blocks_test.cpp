// SPDX-License-Identifier: MIT
// The track rows' title and speaker blocks, registered by the page sequence: all 134
// once at start-up, shown page by page between each row's buttons, page 11's kept over
// the redirect page 12 and taken down when it moves on to "main". One reviewed
// reference picture of page 5 guards the drawing (shaped right-to-left lettering at
// its place in the rows), compared with a tolerance.
#include "app/button.hpp"
#include "app/text_node.hpp"
#include "audio/seek_table.hpp"
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

namespace amud {
namespace {

struct Sim {
    std::ostringstream out, err;
    Simulator sim {out, err, nullptr};
    PageSequence& pages() { return sim.stage().pages(); }
};

std::vector<const TextNode*> textNodesOf(const DisplayObject& node)
{
    std::vector<const TextNode*> found;
    for (const auto& child : node.children()) {
        if (const TextNode* block = child->asText())
            found.push_back(block);
    }
    return found;
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(TrackRowBlocks, ThePageSequenceRegistersAll134PlacementsOnceAtStartUp)
{
    auto& library = text::TextLibrary::app();
    const auto before = library.holderRecord("PageSequence");
    Sim s;
    const auto started = library.holderRecord("PageSequence");
    EXPECT_EQ(started.constructions - before.constructions, 1);
    EXPECT_EQ(started.placements - before.placements, 134);

    s.pages().showLabel("sa1");
    for (int i = 0; i < 13; ++i)
        s.pages().stepForward();
    s.pages().showLabel("sa11");
    s.pages().stepBack();
    const auto walked = library.holderRecord("PageSequence");
    EXPECT_EQ(walked.constructions, started.constructions) << "page changes register nothing";
    EXPECT_EQ(walked.placements, started.placements);
}

TEST(TrackRowBlocks, EveryAudioPageShowsOneTitleAndOneSpeakerPerRowBetweenTheButtons)
{
    Sim s;
    for (int page = 5; page <= 18; ++page) {
        if (page == 12)
            continue;
        SCOPED_TRACE("page " + std::to_string(page));
        s.pages().showLabel(page < 12 ? "sa1" : "sa11");
        while (s.pages().currentPage() < page)
            s.pages().stepForward();
        ASSERT_EQ(s.pages().currentPage(), page);

        const auto rows = rowsOfPage(page);
        const auto blocks = textNodesOf(s.pages());
        std::size_t titles = 0, speakers = 0;
        std::vector<Rect> hitAreas;
        for (const auto& child : s.pages().children()) {
            if (const Button* button = child->asButton())
                hitAreas.push_back(button->stageHitArea());
        }
        for (const TextNode* block : blocks) {
            SCOPED_TRACE(block->blockName());
            const bool isTitle = block->blockName().ends_with(".title");
            (isTitle ? titles : speakers)++;
            EXPECT_TRUE(block->instanceName().empty() && block->className().empty()) << "row blocks are anonymous";
            EXPECT_TRUE(block->hasFaces());
            const Point at = block->stagePosition();
            const Rect box {at.x, at.y, block->bounds().width, block->bounds().height};
            EXPECT_GE(box.x, 76) << "the tab strip stays free";
            EXPECT_LE(box.x + box.width, stageWidth);
            EXPECT_LE(box.y + box.height, stageHeight);
            for (const Rect& hit : hitAreas)
                EXPECT_FALSE(overlaps(box, hit)) << "a block over a button's hit area";
        }
        EXPECT_EQ(titles, rows.size());
        EXPECT_EQ(speakers, rows.size());
        for (const TrackRow& row : rows) {
            const std::string title = "row." + std::string(row.playButton) + ".title";
            EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](const TextNode* b) { return b->blockName() == title; }))
                << title;
        }
    }
}

TEST(TrackRowBlocks, PageElevensBlocksOutliveTheRedirectPageAndGoWithTheMoveToMain)
{
    Sim s;
    s.pages().showLabel("sa4");
    s.pages().stepForward();
    ASSERT_EQ(s.pages().currentPage(), 11);
    std::vector<std::weak_ptr<const DisplayObject>> shown;
    for (const TextNode* block : textNodesOf(s.pages()))
        shown.push_back(block->weak_from_this());
    ASSERT_EQ(shown.size(), 12u);

    // Told of each page entered before it is built: when "main" is entered, page 12
    // has kept page 11's blocks (the same instances, one span), and no paint can come
    // between the two entries.
    std::vector<int> entered;
    int aliveWhenMainEntered = -1;
    s.pages().onPageEntered = [&](int page) {
        entered.push_back(page);
        if (page == 4) {
            aliveWhenMainEntered = 0;
            for (const auto& weak : shown) {
                const auto block = weak.lock();
                aliveWhenMainEntered += block && block->isAlive() ? 1 : 0;
            }
        }
    };
    s.pages().stepForward();
    EXPECT_EQ(entered, (std::vector<int> {12, 4}));
    EXPECT_EQ(aliveWhenMainEntered, 12);
    EXPECT_EQ(s.pages().currentPage(), 4);
    for (const auto& weak : shown) {
        const auto block = weak.lock();
        EXPECT_TRUE(!block || !block->isAlive()) << "taken down with the move to main";
    }
    EXPECT_TRUE(textNodesOf(s.pages()).empty() || std::none_of(textNodesOf(s.pages()).begin(), textNodesOf(s.pages()).end(),
        [](const TextNode* b) { return b->blockName().starts_with("row."); }));
}

// The reference picture: page 5 at scale 1, reviewed by eye (titles read right to
// left, joined, each in its box; speakers under them in yellow).
std::vector<std::uint32_t> pixelsOf(const std::string& path, int& width, int& height)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    std::vector<std::uint32_t> pixels;
    width = height = 0;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        width = cairo_image_surface_get_width(surface);
        height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xffffff);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

TEST(TrackRowBlocks, PageFiveMatchesItsReviewedPicture)
{
    Sim s;
    s.pages().showLabel("sa1");
    const std::string shot = (std::filesystem::temp_directory_path() / "amud_page5_rows.png").string();
    // The picture is of the text: no artwork beneath it.
    const art::ArtFiles noArtwork;
    Renderer renderer(noArtwork);
    ASSERT_EQ(writeShot(renderer, s.sim.stage(), shot, 1), "");
    const std::string reference = std::string(AMUD_TEXT_REFERENCE_DIR) + "/page5_rows.png";
    int w = 0, h = 0, rw = 0, rh = 0;
    const auto got = pixelsOf(shot, w, h);
    const auto want = pixelsOf(reference, rw, rh);
    ASSERT_EQ(w, 480);
    ASSERT_EQ(rw, w) << "reference " << reference;
    ASSERT_EQ(rh, h);
    // Only the rows' band is compared: the rest of the page belongs to other pieces.
    std::size_t differing = 0, compared = 0;
    for (int y = 140; y < 730; ++y)
        for (int x = 144; x < 410; ++x) {
            const std::uint32_t a = got[y * w + x], b = want[y * w + x];
            int worst = 0;
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
            differing += worst > 48 ? 1 : 0;
            ++compared;
        }
    EXPECT_LT(double(differing) / compared, 0.005) << differing << " of " << compared << " pixels differ; see " << shot;
}

}  // namespace
}  // namespace amud
