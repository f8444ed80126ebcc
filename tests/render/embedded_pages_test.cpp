// SPDX-License-Identifier: MIT
// Pages of embedded files are let go once read (parsed drawings, faces copied
// elsewhere); the bytes then still read the same and parse to the same drawing.
#include "base/embedded_file.hpp"
#include "render/art_library.hpp"
#include "render/art_raster_cache.hpp"

#include <gtest/gtest.h>

#include <string>

namespace amud::art {
namespace {

TEST(EmbeddedPages, BytesLetGoStillReadTheSameAndParseTheSame)
{
    const ArtFiles& files = ArtFiles::embedded();
    int released = 0;
    for (const ArtFile& file : files.files()) {
        if (!file.name.ends_with(".svg") || file.bytes.size() < 3 * 4096)
            continue;
        SCOPED_TRACE(file.name);
        const std::string copy(file.bytes);
        auto before = Drawing::create(file, files, false);
        ASSERT_TRUE(before);
        releaseEmbeddedPages(file.bytes);
        EXPECT_TRUE(std::string_view(copy) == file.bytes);
        releaseEmbeddedPages(file.bytes);
        auto after = Drawing::create(file, files, false);
        ASSERT_TRUE(after);
        ASSERT_EQ((*after)->pieces().size(), (*before)->pieces().size());
        for (std::size_t i = 0; i < (*after)->pieces().size(); ++i) {
            EXPECT_EQ((*after)->pieces()[i].ink.x, (*before)->pieces()[i].ink.x);
            EXPECT_EQ((*after)->pieces()[i].ink.height, (*before)->pieces()[i].ink.height);
        }
        ++released;
    }
    EXPECT_GT(released, 10) << "the grounds at least span several pages";
}

// A library over files of the heap (a folder's, a test's) never lets their pages go:
// drawn twice, a drawing from them is the same.
TEST(EmbeddedPages, FilesOfTheHeapAreKept)
{
    const ArtFiles files = ArtFiles::fromTexts({{"big.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                                            + std::string(3 * 4096, ' ') + "<rect width=\"4\" height=\"6\"/></svg>"}});
    const std::string copy(files.files().front().bytes);
    ArtLibrary library(files);
    ASSERT_NE(library.drawing("big", DrawingKind::Plain), nullptr);
    EXPECT_TRUE(std::string_view(copy) == files.files().front().bytes);
}

}  // namespace
}  // namespace amud::art
