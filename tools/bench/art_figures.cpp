// SPDX-License-Identifier: MIT
// amud-art-figures: the artwork's figures, printed, not asserted.
//   - CPU time per animated frame (a tick and a paint into a 480·s × 800·s
//     image, the window's work) during the intro and during the main menu's
//     entrance, at scale 1 and 2: median and worst, on the first run (rasters
//     made as drawings first show) and on a second run (rasters cached, a
//     frame only composites);
//   - start to first frame in process (renderer, core, first paint);
//   - peak and current memory after walking every shown page once and twice,
//     painting each at scale 1 and 2 (flat when the caches are bounded).
#include "app/stage.hpp"
#include "render/raster_memory.hpp"
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "text/faces.hpp"
#include "tools/art_check/inventory.hpp"
#include "tools/sim/simulator.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace amud;

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

long statusKiB(const char* field)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size() + 1));
    }
    return -1;
}

struct Spread {
    double median = 0, worst = 0;
    std::size_t frames = 0;
};

Spread spreadOf(std::vector<double> ms)
{
    Spread s;
    s.frames = ms.size();
    if (ms.empty())
        return s;
    std::sort(ms.begin(), ms.end());
    s.median = ms[ms.size() / 2];
    s.worst = ms.back();
    return s;
}

// One animated frame's cost, and whether it had to rasterise a drawing (the
// first frame a drawing shows at a scale) or only composited cached rasters.
struct FrameCosts {
    std::vector<double> compositing;
    std::vector<double> rasterising;
};

void measureFrame(Renderer& renderer, Stage& stage, StageImage& canvas, FrameCosts& costs)
{
    const std::size_t missesBefore = renderer.artRasters().misses();
    const std::size_t blocksBefore = renderer.rasters().rasterCount(), blockBytesBefore = renderer.rasters().memoryBytes();
    const double t = cpuMs();
    stage.tick();
    canvas.paint(renderer, stage);
    const double ms = cpuMs() - t;
    // A text block shown for the first time is laid out and rasterised too.
    const bool rasterised = renderer.artRasters().misses() != missesBefore ||
                            renderer.rasters().rasterCount() != blocksBefore ||
                            renderer.rasters().memoryBytes() != blockBytesBefore;
    (rasterised ? costs.rasterising : costs.compositing).push_back(ms);
}

// Plays the intro from page 1 to the main menu and its entrance, a tick and a
// paint per frame, as the window does while something animates.
void runIntroAndMenu(Renderer& renderer, double scale, FrameCosts& intro, FrameCosts& menu)
{
    std::ostringstream out, err;
    Simulator sim(out, err, nullptr);
    Stage& stage = sim.stage();
    StageImage canvas(scale);
    canvas.paint(renderer, stage);
    while (stage.pages().currentPage() != 4)
        measureFrame(renderer, stage, canvas, intro);
    // The main menu's 17-frame entrance (the title reveal runs alongside).
    for (int frame = 2; frame <= 17; ++frame)
        measureFrame(renderer, stage, canvas, menu);
}

void printCosts(const char* what, double scale, const char* run, const FrameCosts& costs)
{
    const Spread c = spreadOf(costs.compositing), r = spreadOf(costs.rasterising);
    std::printf("%s at scale %.0f, %s: compositing median %.3f ms, worst %.3f ms CPU per frame (%zu frames)", what,
                scale, run, c.median, c.worst, c.frames);
    if (r.frames)
        std::printf("; %zu frames rasterised drawings or text blocks first shown, worst %.1f ms", r.frames, r.worst);
    std::printf("\n");
}

void walkEveryPage(Renderer& renderer)
{
    StageImage one(1), two(2);
    for (const int page : art::pagesEverShown()) {
        std::ostringstream out, err;
        Simulator sim(out, err, nullptr);
        if (!art::enterPage(sim.stage().pages(), page))
            continue;
        for (int tick = 0; tick < 60 && sim.stage().isAnimating(); ++tick)
            sim.stage().tick();
        one.paint(renderer, sim.stage());
        two.paint(renderer, sim.stage());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    keepRasterMemoryReturnable();
    // `amud-art-figures intro SCALE`: only the intro, ten times, for a profiler.
    if (argc == 3 && std::string(argv[1]) == "intro") {
        text::Faces::embedded();
        Renderer renderer;
        FrameCosts intro, menu;
        for (int i = 0; i < 10; ++i)
            runIntroAndMenu(renderer, std::stod(argv[2]), intro, menu);
        printCosts("intro", std::stod(argv[2]), "ten runs", intro);
        return 0;
    }
    const double start = wallMs();
    const double startCpu = cpuMs();
    text::Faces::embedded();
    {
        Renderer renderer;
        std::ostringstream out, err;
        Simulator sim(out, err, nullptr);
        StageImage canvas(1);
        canvas.paint(renderer, sim.stage());
        std::printf("start to first frame in process (faces, renderer, core, first paint at scale 1): %.1f ms wall, "
                    "%.1f ms CPU\n",
                    wallMs() - start, cpuMs() - startCpu);
    }
    for (const double scale : {1.0, 2.0}) {
        Renderer renderer;
        for (const char* run : {"first run", "second run (cached)"}) {
            FrameCosts intro, menu;
            runIntroAndMenu(renderer, scale, intro, menu);
            printCosts("intro", scale, run, intro);
            printCosts("main menu entrance", scale, run, menu);
        }
        std::printf("  art rasters at scale %.0f: %zu, %.1f MiB\n", scale, renderer.artRasters().rasterCount(),
                    renderer.artRasters().memoryBytes() / 1048576.0);
    }
    Renderer renderer;
    walkEveryPage(renderer);
    std::printf("after walking every page once (scale 1 and 2): peak %ld KiB, now %ld KiB, art rasters %.1f MiB\n",
                statusKiB("VmHWM:"), statusKiB("VmRSS:"), renderer.artRasters().memoryBytes() / 1048576.0);
    for (const char* times : {"twice", "three times", "four times"}) {
        walkEveryPage(renderer);
        std::printf("after walking every page %s: peak %ld KiB, now %ld KiB, art rasters %.1f MiB\n", times,
                    statusKiB("VmHWM:"), statusKiB("VmRSS:"), renderer.artRasters().memoryBytes() / 1048576.0);
    }
    return 0;
}
