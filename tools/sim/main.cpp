// SPDX-License-Identifier: MIT
// amud-sim [SCRIPT]: drives the whole app without a window, from a script or
// standard input. See tools/sim/simulator.hpp for the line format. With a frame
// log, every tick that changes the screen is painted, as the window would paint
// it, into an image at the frame scale, and every shot is a frame too.
#include "almanac/civil_date.hpp"
#include "render/frame_log.hpp"
#include "render/raster_memory.hpp"
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "text/faces.hpp"
#include "command_line/command_line.hpp"
#include "tools/sim/simulator.hpp"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// Turns the command line into a simulator run: options and files are checked first, and a bad one
// ends with status 2 before the core starts. One renderer paints both the shots and, when a frame
// log is asked for, the frames after ticks. Both kinds of painting record the stage revision they
// showed, and a tick is painted only if the revision has moved since. The simulator's own result
// becomes the exit status.
const amud::cli::Program program {
    .name = "amud-sim",
    .synopsis = "[OPTION]... [SCRIPT]",
    .summary = "Run Amud without a window: read events one per line from SCRIPT (or standard\n"
               "input, also when SCRIPT is -) and print one line per effect, in order.\n"
               "See amud-sim(1) for the script language and the output.",
    .options = "      --frame-log FILE    paint every tick that changes the screen and write one\n"
               "                          line per painted frame (ticks and shots) to FILE:\n"
               "                          'frame TICK page N cpu MS', MS the CPU time it took\n"
               "      --frame-scale S     paint the ticks' frames at 480·S × 800·S pixels\n"
               "                          (1 when not given; at most 8)\n"
               "      --today DATE        take DATE (YYYY-MM-DD) as today, for the road\n"
               "                          companion's prayer times and dates (when not given,\n"
               "                          the system clock's date in Iraq's time, UTC+3)\n",
    .maxOperands = 1,
};

}  // namespace

int main(int argc, char** argv)
{
    amud::keepRasterMemoryReturnable();
    int status = 0;
    const auto arguments =
        amud::cli::parse(program, argc, argv, status, {"--frame-log=", "--frame-scale=", "--today="});
    if (!arguments)
        return status;
    // Left empty, the choice of day falls to the simulator's date source.
    std::optional<amud::almanac::CivilDate> today;
    if (const auto given = arguments->value("--today")) {
        today = amud::almanac::parseIsoDate(*given);
        if (!today) {
            std::cerr << "amud-sim: --today takes a real day written YYYY-MM-DD, got '" << *given << "'\n"
                      << amud::cli::usage(program);
            return 2;
        }
    }
    double frameScale = 1;
    if (const auto given = arguments->value("--frame-scale")) {
        // The same parser as for the scale of a shot line, so both accept the same range.
        const auto scale = amud::parseScale(*given);
        if (!scale) {
            std::cerr << "amud-sim: the frame scale must be a number above 0 and at most 8, got '" << *given << "'\n"
                      << amud::cli::usage(program);
            return 2;
        }
        frameScale = *scale;
    }
    std::unique_ptr<amud::FrameLog> frameLog;
    if (const auto path = arguments->value("--frame-log")) {
        std::string error;
        frameLog = amud::FrameLog::open(*path, error);
        if (!frameLog) {
            std::cerr << "amud-sim: cannot write the frame log '" << *path << "': " << error << '\n';
            return 2;
        }
    }
    // No operand and a lone "-" both mean standard input.
    const bool fromFile = !arguments->operands.empty() && arguments->operands.front() != "-";
    // The private font set comes before anything else touches fontconfig.
    amud::text::Faces::embedded();
    // Must come before the first use of the standard streams in the run; the error paths above
    // write to them but then return. From here on, output through C's stdio would not keep its
    // order with std::cout.
    std::ios::sync_with_stdio(false);
    std::ifstream file;
    if (fromFile) {
        file.open(arguments->operands.front());
        if (!file) {
            std::cerr << "amud-sim: cannot read script '" << arguments->operands.front() << "'\n";
            return 2;
        }
    }
    amud::Renderer renderer;
    // The simulator needs the shot callback when it is constructed, and the callback needs the
    // simulator's tick count. The pointer breaks the circle: it is set right after construction,
    // before a frame is painted.
    amud::Simulator* simulator = nullptr;
    // The revision last painted, by a tick or a shot. If a tap moves it from 7 to 8 and a shot
    // paints 8, a following tick that leaves it at 8 adds no frame.
    std::uint64_t paintedRevision = 0;
    auto framePainted = [&](const amud::Stage& stage) {
        paintedRevision = stage.revision();
        if (frameLog)
            frameLog->framePainted(simulator->ticks(), stage.pages().currentPage());
    };
    amud::Simulator sim(std::cout, std::cerr, [&](const amud::Stage& stage, const std::string& path, double scale) {
        // A shot gets an image of its own at its own scale, so it leaves the pixels and the damage
        // kept for the ticks' frames alone.
        amud::StageImage image(scale);
        image.paint(renderer, stage);
        framePainted(stage);
        return image.writePng(path);
    }, today);
    simulator = &sim;
    // Kept for the whole run, because painting only the changed parts relies on the pixels of the
    // frame before.
    std::unique_ptr<amud::StageImage> frames;
    // As in the window, a frame is painted only where it changed.
    amud::FrameDamage frameDamage;
    if (frameLog) {
        frames = std::make_unique<amud::StageImage>(frameScale);
        // The first frame, as the window paints it once the app has started.
        frames->paint(renderer, sim.stage(), frameDamage);
        framePainted(sim.stage());
        sim.watchFrames({
            .workStarts = [&] { frameLog->workStarts(sim.stage().revision() != paintedRevision); },
            .ticked =
                [&] {
                    // An unchanged revision means the screen already matches the last painting, so
                    // neither a frame nor a log line is made.
                    if (sim.stage().revision() == paintedRevision)
                        return;
                    frames->paint(renderer, sim.stage(), frameDamage);
                    framePainted(sim.stage());
                },
        });
    }
    return fromFile ? sim.run(file, arguments->operands.front()) : sim.run(std::cin);
}
