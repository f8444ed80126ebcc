// SPDX-License-Identifier: MIT
// The app's text blocks, read from the content files under content/text/ (see the
// README there for the format), and found by name. The files are embedded in the
// executable, so at run time load() parses bytes that are always present; a malformed
// file is caught by the content check at build time, and every error names the file,
// the line and the fault (text/content_parser.hpp reads them). Strings come through
// exactly as written: nothing is trimmed, collapsed or normalised.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostic.hpp"
#include "text/text_block.hpp"

namespace amud::text {

// One content file: its name (for messages) and its bytes.
struct ContentSource {
    std::string_view fileName;
    std::string_view text;
};

// Where a block was defined, for messages about it.
struct BlockSource {
    std::string file;
    int line = 0;
};

class TextContent {
public:
    using LoadResult = Result<TextContent>;

    // Parses the given files as one body of content (block names are unique across
    // all of them). Collects every error rather than stopping at the first.
    static LoadResult parse(std::span<const ContentSource> sources);

    // Parses the content files embedded in the executable.
    static LoadResult load();

    // Reads the named files from disk and parses them, as load() would; with no names,
    // the embedded files. A file that cannot be read is the only error reported.
    static LoadResult loadFiles(const std::vector<std::string>& fileNames);
    static std::span<const ContentSource> embeddedSources();

    const TextBlock* find(std::string_view name) const;
    const BlockSource* sourceOf(std::string_view name) const;
    const std::vector<TextBlock>& blocks() const { return blocks_; }   // in file order

private:
    std::vector<TextBlock> blocks_;
    std::vector<BlockSource> sources_;
    std::map<std::string, std::size_t, std::less<>> index_;

    friend class ContentParser;
};

}  // namespace amud::text
