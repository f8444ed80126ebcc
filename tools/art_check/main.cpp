// SPDX-License-Identifier: MIT
// amud-art-check: the artwork against what the app shows.
//
//   amud-art-check [FOLDER]               every fault: malformed files, missing drawings,
//                                          pages without exactly one ground; exit 1 if any
//   amud-art-check --files-only [FOLDER]  malformed files only (missing drawings are listed,
//                                          but do not fail)
//   amud-art-check --list [FOLDER]        the inventory: every key with its kind, bounds,
//                                          frames, pages and the state of its drawing
//   amud-art-check --guide-tables         the guide's tables as JSON, for the script
//                                          that draws the guide's artwork
//
// Without FOLDER it checks the files built into it; with one, such as
// content/art, a drawing can be checked before it is built in.
#include "render/art_check.hpp"
#include "tools/art_check/guide_tables.hpp"
#include "tools/art_check/inventory.hpp"
#include "command_line/command_line.hpp"

#include <iostream>
#include <optional>
#include <string>

namespace {

const amud::cli::Program program {
    .name = "amud-art-check",
    .synopsis = "[OPTION]... [FOLDER]",
    .summary = "Check Amud's artwork against every object the app shows: each drawing file\n"
               "must read with librsvg and follow the drawing conventions, each object must\n"
               "have its drawing and each page exactly one ground. Checks the files built in,\n"
               "or those of FOLDER (such as content/art). Exits 1 on any fault.",
    .options = "      --list          print every drawing key with its kind, bounds, frames,\n"
               "                      pages and the state of its drawing\n"
               "      --files-only    fail only on malformed files, not on missing drawings\n"
               "      --guide-tables  print the guide's tables (the map's layout, road, selectors\n"
               "                      and pins, the topics' titles and cards) as JSON, for\n"
               "                      content/art/make_guide_art.py\n"
               "      --require-all   fail on any fault (the default)\n",
    .maxOperands = 1,
};

}  // namespace

int main(int argc, char** argv)
{
    int status = 0;
    const auto arguments =
        amud::cli::parse(program, argc, argv, status, {"--list", "--files-only", "--require-all", "--guide-tables"});
    if (!arguments)
        return status;
    if (arguments->has("--guide-tables")) {
        amud::art::writeGuideTables(std::cout);
        return 0;
    }
    using amud::art::ArtFiles;
    amud::Result<ArtFiles> fromFolder;
    if (!arguments->operands.empty()) {
        fromFolder = ArtFiles::fromFolder(arguments->operands.front());
        if (!fromFolder.ok()) {
            std::cerr << "amud-art-check: " << fromFolder.errors.front().describe() << '\n';
            return 2;
        }
    }
    const ArtFiles& files = fromFolder.ok() ? *fromFolder : ArtFiles::embedded();

    const auto inventory = amud::art::ArtInventory::walk();
    if (arguments->has("--list")) {
        inventory.writeList(std::cout, files);
        return 0;
    }
    const bool filesOnly = arguments->has("--files-only") && !arguments->has("--require-all");
    const auto report = amud::art::checkArt(files, inventory.needs());
    for (const amud::Diagnostic& fault : report.malformed)
        std::cout << "malformed: " << fault.describe() << '\n';
    for (const std::string& line : report.missing)
        std::cout << "missing: " << line << '\n';
    for (const std::string& line : report.unused)
        std::cout << "unused: " << line << '\n';
    std::cout << files.files().size() << " files, " << report.malformed.size() << " malformed, "
              << report.missing.size() << " missing, " << report.unused.size() << " unused\n";
    if (!report.malformed.empty())
        return 1;
    if (!filesOnly && (!report.missing.empty() || !report.unused.empty()))
        return 1;
    return 0;
}
