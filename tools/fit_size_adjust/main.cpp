// SPDX-License-Identifier: MIT
// amud-fit-size-adjust: finds the largest size adjustment of the main face at which
// every text block of the content still passes the content check, by bisection, and
// prints it with the figures of the recitation's text parts (lines and words) at the
// committed adjustment. The committed value lives in text/faces.cpp; this tool is
// how it was chosen and how a content change is seen to still fit.
//
//   amud-fit-size-adjust [FILES…]     (the embedded content unless files are named)
#include <cstdio>
#include <string>
#include <vector>

#include "audio/recitation.hpp"
#include "text/content_check.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"

using namespace amud::text;

namespace {

std::vector<amud::Diagnostic> problemsAt(const TextContent& content, double k)
{
    const auto engine = createPangoEngine(Faces::embedded(), k);
    return checkContent(content, *engine);
}

int wordCount(const TextBlock& block)
{
    int words = 0;
    for (const TextParagraph& paragraph : block.paragraphs) {
        bool inWord = false;
        for (const TextRun& run : paragraph.runs)
            for (char c : run.text) {
                const bool space = c == ' ' || c == '\n' || c == '\t';
                if (!space && !inWord) ++words;
                inWord = !space;
            }
    }
    return words;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto loaded = TextContent::loadFiles(std::vector<std::string>(argv + 1, argv + argc));
    for (const amud::Diagnostic& error : loaded.errors)
        std::fprintf(stderr, "%s\n", error.describe().c_str());
    if (!loaded.ok())
        return 1;
    const TextContent& content = *loaded;

    // A smaller face only ever makes lines shorter and fewer, so fitting is monotonic
    // in k; the scan below the result checks that on this content.
    double low = 0.5, high = 1.0;
    if (!problemsAt(content, low).empty()) {
        for (const amud::Diagnostic& problem : problemsAt(content, low))
            std::fprintf(stderr, "%s\n", problem.describe().c_str());
        std::fprintf(stderr, "the content does not pass even at k = %.2f\n", low);
        return 1;
    }
    if (problemsAt(content, high).empty()) {
        low = high;
    } else {
        while (high - low > 0.0001) {
            const double middle = (low + high) / 2;
            (problemsAt(content, middle).empty() ? low : high) = middle;
        }
    }
    std::printf("%zu blocks; largest k at which every block fits: %.4f\n", content.blocks().size(), low);
    if (low < 1.0) {
        std::printf("blocks that fail just above it (k = %.4f):\n", high);
        for (const amud::Diagnostic& problem : problemsAt(content, high))
            std::printf("  %s\n", problem.describe().c_str());
    }
    int failingBelow = 0;
    for (double k = 0.5; k < low; k += 0.01)
        failingBelow += problemsAt(content, k).empty() ? 0 : 1;
    std::printf("values from 0.50 to it in steps of 0.01 that fail: %d\n", failingBelow);

    const double committed = faceForRunFamily(kMainFamily)->sizeAdjust;
    const auto atCommitted = problemsAt(content, committed);
    std::printf("committed k (text/faces.cpp): %.4f, %zu problems\n", committed, atCommitted.size());

    const auto engine = createPangoEngine(Faces::embedded(), committed);
    int fullest = 0;
    std::string fullestName;
    int totalWords = 0;
    for (const amud::RecitationSegment& segment : amud::recitationSegments()) {
        const TextBlock* block = content.find(segment.textPart);
        if (!block) {
            std::printf("%.*s: no block\n", int(segment.textPart.size()), segment.textPart.data());
            continue;
        }
        const auto laid = engine->layout(*block);
        const BlockGeometry& geometry = laid->geometry();
        const int words = wordCount(*block);
        totalWords += words;
        std::printf("%s (page %d): %d of %zu lines shown, %d words\n", block->name.c_str(), segment.page,
                    geometry.shownLineCount, geometry.lines.size(), words);
        if (geometry.shownLineCount > fullest) {
            fullest = geometry.shownLineCount;
            fullestName = block->name;
        }
    }
    if (!fullestName.empty())
        std::printf("fullest part: %s, %d lines; %d words in all\n", fullestName.c_str(), fullest, totalWords);
    return 0;
}
