// SPDX-License-Identifier: MIT
// amud-content-check: checks every text block of the app's content (the files
// embedded from content/text/, or the files named on the command line) and prints one
// line per problem. Exit status 0 when all is well, 1 on any problem.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/content_check.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"
#include "tools/command_line/command_line.hpp"

using namespace amud::text;

namespace {

const amud::cli::Program program {
    .name = "amud-content-check",
    .synopsis = "[OPTION]... [FILE.blocks]...",
    .summary = "Check every text block of Amud's content (the embedded texts, or the FILEs\n"
               "given) and print one line per problem. Exit status 0 when all is well,\n"
               "1 on any problem.",
    .options = "",
    .maxOperands = std::size_t(-1),
};

}  // namespace

int main(int argc, char** argv)
{
    int status = 0;
    const auto arguments = amud::cli::parse(program, argc, argv, status);
    if (!arguments)
        return status;
    std::vector<std::string> names, texts;
    for (const std::string& name : arguments->operands) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", name.c_str());
            return 1;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        names.push_back(name);
        texts.push_back(bytes.str());
    }
    std::vector<ContentSource> sources;
    for (std::size_t i = 0; i < names.size(); ++i)
        sources.push_back({ names[i], texts[i] });

    const auto loaded = sources.empty() ? TextContent::load() : TextContent::parse(sources);
    for (const ContentError& error : loaded.errors)
        std::fprintf(stderr, "%s\n", error.describe().c_str());
    if (!loaded.ok())
        return 1;

    const auto engine = createPangoEngine(Faces::embedded());
    const auto problems = checkContent(*loaded.content, *engine);
    for (const ContentProblem& problem : problems)
        std::fprintf(stderr, "%s\n", problem.describe().c_str());
    std::printf("%zu blocks checked, %zu problems\n", loaded.content->blocks().size(), problems.size());
    return problems.empty() ? 0 : 1;
}
