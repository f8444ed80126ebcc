// SPDX-License-Identifier: MIT
// amud-art-check: the artwork against what the app shows.
//
//   amud-art-check [--dir FOLDER]               every fault: malformed files, missing drawings,
//                                                pages without exactly one ground; exit 1 if any
//   amud-art-check --files-only [--dir FOLDER]  malformed files only (missing drawings are listed,
//                                                but do not fail)
//   amud-art-check --list [--dir FOLDER]        the inventory: every key with its kind, bounds,
//                                                frames, pages and the state of its drawing
//
// Without --dir it checks the files built into it; with it, a folder such as
// content/art, so a drawing can be checked before it is built in.
#include "render/art_check.hpp"
#include "tools/art_check/inventory.hpp"

#include <iostream>
#include <optional>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: amud-art-check [--list | --files-only] [--dir FOLDER]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    enum class Mode { Full, FilesOnly, List } mode = Mode::Full;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list")
            mode = Mode::List;
        else if (arg == "--files-only")
            mode = Mode::FilesOnly;
        else if (arg == "--require-all")
            mode = Mode::Full;
        else if (arg == "--dir" && i + 1 < argc)
            folder = argv[++i];
        else
            return usage();
    }
    using amud::art::ArtFiles;
    std::optional<ArtFiles> fromFolder;
    if (!folder.empty()) {
        std::string error;
        fromFolder = ArtFiles::fromFolder(folder, error);
        if (!fromFolder) {
            std::cerr << "amud-art-check: " << error << '\n';
            return 2;
        }
    }
    const ArtFiles& files = fromFolder ? *fromFolder : ArtFiles::embedded();

    const auto inventory = amud::art::ArtInventory::walk();
    if (mode == Mode::List) {
        inventory.writeList(std::cout, files);
        return 0;
    }
    const auto report = amud::art::checkArt(files, inventory.needs());
    for (const std::string& line : report.malformed)
        std::cout << "malformed: " << line << '\n';
    for (const std::string& line : report.missing)
        std::cout << "missing: " << line << '\n';
    for (const std::string& line : report.unused)
        std::cout << "unused: " << line << '\n';
    std::cout << files.files().size() << " files, " << report.malformed.size() << " malformed, "
              << report.missing.size() << " missing, " << report.unused.size() << " unused\n";
    if (!report.malformed.empty())
        return 1;
    if (mode == Mode::Full && (!report.missing.empty() || !report.unused.empty()))
        return 1;
    return 0;
}
