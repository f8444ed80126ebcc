// SPDX-License-Identifier: MIT
// The artwork's files: every *.svg, *.motion and *.alias of content/art, as
// embedded in the executable at build time, or read from a folder (so the
// check can look at drawings before they are built in). Names are the bare
// file names; a drawing's key is its name without the extension.
#pragma once

#include "base/diagnostic.hpp"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace amud::art {

struct ArtFile {
    std::string name;
    std::string_view bytes;
};

class ArtFiles {
public:
    ArtFiles() = default;
    ArtFiles(ArtFiles&&) = default;
    ArtFiles& operator=(ArtFiles&&) = default;
    // The views point into the storage, which a copy would not share.
    ArtFiles(const ArtFiles&) = delete;
    ArtFiles& operator=(const ArtFiles&) = delete;

    // The files built into the executable.
    static const ArtFiles& embedded();
    // The art files of a folder; fails when it or one of them cannot be read.
    static Result<ArtFiles> fromFolder(const std::string& folder);
    // Files given in place (tests' fixtures).
    static ArtFiles fromTexts(const std::vector<std::pair<std::string, std::string>>& files);

    const std::vector<ArtFile>& files() const { return files_; }
    const ArtFile* find(std::string_view name) const;

private:
    std::deque<std::string> storage_;
    std::vector<ArtFile> files_;
};

// Whether a file name is one of the artwork's kinds (svg, motion, alias).
bool isArtFileName(std::string_view name);

// The first line of an alias file, without surrounding blanks.
std::string aliasTarget(std::string_view bytes);

// Pages of a ground's data-pages ("1,2,5-11"); the diagnostic names no file or line,
// which the caller knows.
Result<std::vector<int>> parsePageList(std::string_view text);

// The same list written back with ranges: "1,2,5-11".
std::string pageRanges(const std::vector<int>& pages);

}  // namespace amud::art
