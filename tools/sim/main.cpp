// SPDX-License-Identifier: MIT
// amud-sim [SCRIPT]: drives the whole app without a window, from a script or
// standard input. See tools/sim/simulator.hpp for the line format.
#include "render/raster_memory.hpp"
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "text/faces.hpp"
#include "tools/command_line/command_line.hpp"
#include "tools/sim/simulator.hpp"

#include <fstream>
#include <iostream>

namespace {

const amud::cli::Program program {
    .name = "amud-sim",
    .synopsis = "[OPTION]... [SCRIPT]",
    .summary = "Run Amud without a window: read events one per line from SCRIPT (or standard\n"
               "input, also when SCRIPT is -) and print one line per effect, in order.\n"
               "See amud-sim(1) for the script language and the output.",
    .options = "",
    .maxOperands = 1,
};

}  // namespace

int main(int argc, char** argv)
{
    amud::keepRasterMemoryReturnable();
    int status = 0;
    const auto arguments = amud::cli::parse(program, argc, argv, status);
    if (!arguments)
        return status;
    const bool fromFile = !arguments->operands.empty() && arguments->operands.front() != "-";
    // The private font set comes before anything else touches fontconfig.
    amud::text::Faces::embedded();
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
    amud::Simulator sim(std::cout, std::cerr, [&renderer](const amud::Stage& stage, const std::string& path, double scale) {
        return amud::writeShot(renderer, stage, path, scale);
    });
    return fromFile ? sim.run(file, arguments->operands.front()) : sim.run(std::cin);
}
