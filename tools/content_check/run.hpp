// SPDX-License-Identifier: MIT
// amud-content-check's work, apart from its command line: load the content (the
// embedded files, or the files named), check every block and report each problem on
// err; with json, also write the content dump (text/content_dump.hpp) to out, with
// each block's placement as the app's holders register it. Returns the exit status:
// 0 when all is well, 1 on any problem or unreadable file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace amud {

enum class ContentOutput { Summary, Json };

int runContentCheck(const std::vector<std::string>& files, ContentOutput output, std::ostream& out, std::ostream& err);

}  // namespace amud
