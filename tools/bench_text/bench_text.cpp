// SPDX-License-Identifier: MIT
// amud-bench-text: how long a text block takes to lay out and rasterise, and how
// much memory its raster holds. One benchmark per content block at device scale 2
// (a dense phone screen), then a summary over all blocks: the median and the worst
// block time, the start-up of the private font set, and the bytes per raster. Also
// what the page sequence's text registration costs at start-up: its 134 track-row
// placements (the holder steps alone, and placeTrackRows with the rows' buttons).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/page_sequence.hpp"
#include "app/text_holder.hpp"
#include "audio/seek_table.hpp"
#include "audio/track_rows.hpp"
#include "text/block_raster.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"
#include "text/text_library.hpp"

using namespace amud::text;

namespace {

// Shared by the per-block benchmarks and the summary, so their times and raster sizes are
// comparable. The summary prints it with no decimals, so 1.5 would show as 2.
constexpr double kDeviceScale = 2.0;

// Loads on the first call and keeps the result until the process ends. main hands pointers to
// these blocks to the benchmarks, so the content must outlive every run. A failed load prints all
// its errors and exits, so callers need no check of their own.
const TextContent& content()
{
    static const TextContent loaded = [] {
        auto result = TextContent::load();
        if (!result.ok()) {
            for (const auto& error : result.errors)
                std::fprintf(stderr, "%s\n", error.describe().c_str());
            std::exit(1);
        }
        return std::move(*result);
    }();
    return loaded;
}

// The engine is made before the timed loop, so its creation is not in the figure. The cache is
// made anew in each pass: one kept across passes would already hold the block's raster, and later
// passes would time a lookup.
void layoutAndRasterise(benchmark::State& state, const TextBlock* block)
{
    auto engine = createPangoEngine(Faces::embedded());
    std::size_t bytes = 0;
    for (auto _ : state) {
        BlockRasterCache cache(*engine);
        bytes = cache.raster(*block, kDeviceScale).bytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["raster_bytes"] = static_cast<double>(bytes);
}

// Each pass drops its font set inside the timed loop, so the cost of releasing it is counted too.
void fontSetCreation(benchmark::State& state)
{
    for (auto _ : state) {
        auto faces = Faces::create();
        benchmark::DoNotOptimize(faces.get());
    }
}

// A page sequence with no outside world, for timing its construction steps.
struct QuietServices final : amud::Mixer, amud::TraceSink, amud::Lifecycle {
    void silenceAll() override {}
    void createAsset(std::string_view, std::string_view) override {}
    void startAtOffset(std::string_view, int) override {}
    void trace(std::string_view) override {}
    void quit() override {}
};

// The order of the members matters: pages is built from the three above it, so it comes last and
// its own reference is released first.
struct BarePages {
    QuietServices services;
    amud::InputSources inputs;
    amud::Scene scene;
    std::shared_ptr<amud::PageSequence> pages =
        std::make_shared<amud::PageSequence>(amud::Services {services, services, services}, inputs, scene);
};

// Holder steps 2 to 5 for the 134 row blocks, as placeTrackRows runs them.
void registerRowBlocks(amud::PageSequence& pages, TextLibrary& library)
{
    amud::TextHolder holder(library, pages, amud::FaceUse::Main);
    holder.checkFaces();
    for (const amud::TrackRow& row : amud::seekTable()) {
        const std::string prefix = "row." + std::string(row.playButton);
        // Rows of page 11 stay up through page 12, giving the span {11, 12}; a row of page 20
        // would get {20, 20}.
        const amud::FrameSpan span {row.page, row.page == 11 ? 12 : row.page};
        holder.addTextBlock(prefix + ".title", span, {182.2, 148});
        holder.addTextBlock(prefix + ".speaker", span, {144, 194});
    }
    holder.finishTextBlocks();
}

// Each pass registers into a fresh page sequence, so blocks do not pile up from pass to pass. The
// sequence is held by pointer so that reset() can destroy it while the timer is paused; a plain
// local would be destroyed after timing resumes.
void rowBlockRegistration(benchmark::State& state)
{
    TextLibrary& library = TextLibrary::app();
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<BarePages>();
        state.ResumeTiming();
        registerRowBlocks(*bare->pages, library);
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}

void trackRowPlacement(benchmark::State& state)
{
    TextLibrary::app();   // the content is loaded once per process, before the first holder
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<BarePages>();
        state.ResumeTiming();
        amud::placeTrackRows(*bare->pages);
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}

// Calls load() directly, since content() would do the work only once. A load that fails has
// already ended the program by then, because main calls content() while registering.
void contentLoad(benchmark::State& state)
{
    for (auto _ : state) {
        auto loaded = TextContent::load();
        benchmark::DoNotOptimize(loaded.value);
    }
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times the blocks itself, apart from the benchmark library, and needs at least one block for its
// medians and average.
void printSummary()
{
    auto engine = createPangoEngine(Faces::embedded());
    std::vector<double> medians;
    std::vector<std::size_t> bytes;
    std::string worstName;
    double worst = 0;
    for (const TextBlock& block : content().blocks()) {
        std::vector<double> times;
        for (int i = 0; i < 50; ++i) {
            BlockRasterCache cache(*engine);
            // The clock starts after the cache is built, so only the raster call is timed, whereas
            // layoutAndRasterise also counts making and destroying the cache.
            const auto start = std::chrono::steady_clock::now();
            const auto& raster = cache.raster(block, kDeviceScale);
            times.push_back(millisecondsSince(start));
            // One size per block, not per run, so the total and the average below count each
            // raster once.
            if (i == 0) bytes.push_back(raster.bytes());
        }
        std::sort(times.begin(), times.end());
        // Of 50 sorted times this takes index 25, the upper of the two middle values.
        medians.push_back(times[times.size() / 2]);
        if (times.back() > worst) { worst = times.back(); worstName = block.name; }
    }
    std::sort(medians.begin(), medians.end());
    std::size_t total = 0;
    for (std::size_t b : bytes) total += b;
    std::printf("\nlayout + rasterisation at scale %.0f over %zu blocks:\n", kDeviceScale, medians.size());
    std::printf("  median of block medians %.3f ms, slowest block median %.3f ms, worst single run %.3f ms (%s)\n",
                medians[medians.size() / 2], medians.back(), worst, worstName.c_str());
    std::printf("  raster memory: %zu bytes in all, %zu bytes per block on average, largest %zu bytes\n", total,
                total / bytes.size(), *std::max_element(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("font_set_creation", fontSetCreation)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("content_load", contentLoad)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("page_sequence_row_block_registration_134", rowBlockRegistration)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("place_track_rows_with_buttons", trackRowPlacement)->Unit(benchmark::kMicrosecond);
    // Passes each block's address through to layoutAndRasterise, which reads it only when the
    // benchmarks run.
    for (const TextBlock& block : content().blocks())
        benchmark::RegisterBenchmark(("layout_and_rasterise/" + block.name).c_str(), layoutAndRasterise, &block)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Covers every block even when a benchmark filter on the command line has picked only a few.
    printSummary();
    return 0;
}
