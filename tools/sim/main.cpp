// SPDX-License-Identifier: MIT
// amud-sim [SCRIPT]: drives the whole app without a window, from a script or
// standard input. See tools/sim/simulator.hpp for the line format.
#include "render/renderer.hpp"
#include "render/shot.hpp"
#include "text/faces.hpp"
#include "tools/sim/simulator.hpp"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: amud-sim [SCRIPT]\n";
        return 2;
    }
    // The private font set comes before anything else touches fontconfig.
    amud::text::Faces::embedded();
    std::ios::sync_with_stdio(false);
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "amud-sim: cannot read script '" << argv[1] << "'\n";
            return 2;
        }
    }
    amud::Renderer renderer;
    amud::Simulator sim(std::cout, std::cerr, [&renderer](const amud::Stage& stage, const std::string& path, double scale) {
        return amud::writeShot(renderer, stage, path, scale);
    });
    return argc == 2 ? sim.run(file, argv[1]) : sim.run(std::cin);
}
