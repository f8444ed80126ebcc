// SPDX-License-Identifier: MIT
// The private font set: it holds the two embedded faces and nothing else, it is the
// configuration fontconfig answers with (so nothing in the process falls back to the
// system's fonts), and each run family reaches its own face.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include "text/faces.hpp"
#include "text/text_block.hpp"

namespace amud::text {
namespace {

TEST(Faces, HoldOnlyTheTwoEmbeddedFaces)
{
    const Faces& faces = Faces::embedded();
    EXPECT_EQ(faces.families(), (std::vector<std::string> { "Amud Numerals", "Scheherazade" }));
    // Without a current configuration, fontconfig's first use would load the system's.
    EXPECT_EQ(FcConfigGetCurrent(), faces.config());

    // Asking the process's fontconfig for any family answers with one of ours.
    for (const char* family : { "DejaVu Sans", "sans-serif", "Noto Sans Arabic" }) {
        SCOPED_TRACE(family);
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        ASSERT_NE(match, nullptr);
        FcChar8* matched = nullptr;
        ASSERT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &matched), FcResultMatch);
        EXPECT_NE(faceForFaceFamily(reinterpret_cast<const char*>(matched)), nullptr) << matched;
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
}

TEST(Faces, EachRunFamilyReachesItsFace)
{
    struct Case { std::string_view runFamily; FaceId face; std::string_view className; };
    const Case cases[] = {
        { kMainFamily, FaceId::Main, "Font_4" },
        { kNumeralFamily, FaceId::Numeral, "Font_5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runFamily);
        const FaceInfo* face = faceForRunFamily(c.runFamily);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->id, c.face);
        EXPECT_EQ(face->className, c.className);
        EXPECT_EQ(faceForFaceFamily(face->faceFamily), face);
    }
    EXPECT_EQ(faceForRunFamily("Times New Roman"), nullptr);
}

}  // namespace
}  // namespace amud::text
