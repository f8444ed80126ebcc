// SPDX-License-Identifier: MIT
#include "base/diagnostic.hpp"

namespace amud {

// Turns diagnostics into text: a line number is dropped when the file is empty, and the list form
// ends every entry, the last included, with a newline.
std::string Diagnostic::describe() const
{
    std::string out = file;
    if (!file.empty() && line > 0)
        out += ":" + std::to_string(line);
    if (!out.empty())
        out += ": ";
    return out + message;
}

std::string describe(const std::vector<Diagnostic>& diagnostics)
{
    std::string out;
    for (const Diagnostic& diagnostic : diagnostics)
        out += diagnostic.describe() + "\n";
    return out;
}

}  // namespace amud
