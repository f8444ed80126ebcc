// SPDX-License-Identifier: MIT
// Loading goes through one parser for all the files; a file read from disk that
// cannot be read is the only error then, since the others would only follow from it.
#include "text/text_content.hpp"

#include "base/embedded_file.hpp"
#include "base/files.hpp"
#include "text/content_parser.hpp"

namespace amud {

// Every content/text/*.blocks, in name order (text/CMakeLists.txt).
std::span<const EmbeddedFile> embeddedTextFiles();

}  // namespace amud

namespace amud::text {

std::span<const ContentSource> TextContent::embeddedSources()
{
    static const std::vector<ContentSource> sources = [] {
        std::vector<ContentSource> out;
        for (const EmbeddedFile& file : embeddedTextFiles())
            out.push_back({ file.name, file.bytes });
        return out;
    }();
    return sources;
}

TextContent::LoadResult TextContent::parse(std::span<const ContentSource> sources)
{
    ContentParser parser;
    for (const ContentSource& source : sources)
        parser.parseFile(source);
    return parser.finish();
}

TextContent::LoadResult TextContent::load()
{
    return parse(embeddedSources());
}

TextContent::LoadResult TextContent::loadFiles(const std::vector<std::string>& fileNames)
{
    if (fileNames.empty())
        return load();
    std::vector<std::string> texts;
    for (const std::string& name : fileNames) {
        auto bytes = readWholeFile(name);
        if (!bytes)
            return LoadResult::failed({ name, 0, "cannot be read" });
        texts.push_back(std::move(*bytes));
    }
    std::vector<ContentSource> sources;
    for (std::size_t i = 0; i < fileNames.size(); ++i)
        sources.push_back({ fileNames[i], texts[i] });
    return parse(sources);
}

const TextBlock* TextContent::find(std::string_view name) const
{
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &blocks_[found->second];
}

const BlockSource* TextContent::sourceOf(std::string_view name) const
{
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &sources_[found->second];
}

}  // namespace amud::text
