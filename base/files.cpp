// SPDX-License-Identifier: MIT
#include "base/files.hpp"

#include <fstream>
#include <sstream>

namespace amud {

// Reads in binary mode, so line ends are not translated, and cuts names at their last dot.
std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the fail bit on bytes, not on in, so it yields an empty string.
    if (!in)
        return std::nullopt;
    return bytes.str();
}

std::string stemOf(std::string_view fileName)
{
    // Without a dot, rfind gives npos and the whole name is kept.
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

}  // namespace amud
