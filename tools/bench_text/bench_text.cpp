// SPDX-License-Identifier: MIT
// amud-bench-text: how long a text block takes to lay out and rasterise, and how
// much memory its raster holds. One benchmark per content block at device scale 2
// (a dense phone screen), then a summary over all blocks: the median and the worst
// block time, the start-up of the private font set, and the bytes per raster.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "text/block_raster.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"

using namespace amud::text;

namespace {

constexpr double kDeviceScale = 2.0;

const TextContent& content()
{
    static const TextContent loaded = [] {
        auto result = TextContent::load();
        if (!result.ok()) {
            for (const auto& error : result.errors)
                std::fprintf(stderr, "%s\n", error.describe().c_str());
            std::exit(1);
        }
        return std::move(*result.content);
    }();
    return loaded;
}

void layoutAndRasterise(benchmark::State& state, const TextBlockContent* block)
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

void fontSetCreation(benchmark::State& state)
{
    for (auto _ : state) {
        auto faces = Faces::create();
        benchmark::DoNotOptimize(faces.get());
    }
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void printSummary()
{
    auto engine = createPangoEngine(Faces::embedded());
    std::vector<double> medians;
    std::vector<std::size_t> bytes;
    std::string worstName;
    double worst = 0;
    for (const TextBlockContent& block : content().blocks()) {
        std::vector<double> times;
        for (int i = 0; i < 50; ++i) {
            BlockRasterCache cache(*engine);
            const auto start = std::chrono::steady_clock::now();
            const auto& raster = cache.raster(block, kDeviceScale);
            times.push_back(millisecondsSince(start));
            if (i == 0) bytes.push_back(raster.bytes());
        }
        std::sort(times.begin(), times.end());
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
    for (const TextBlockContent& block : content().blocks())
        benchmark::RegisterBenchmark(("layout_and_rasterise/" + block.name).c_str(), layoutAndRasterise, &block)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
