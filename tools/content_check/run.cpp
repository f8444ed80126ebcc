// SPDX-License-Identifier: MIT
// The summary line goes to standard output unless the dump does, so that the dump's
// standard output is one JSON document and nothing else.
#include "tools/content_check/run.hpp"

#include "app/page_sequence.hpp"
#include "text/content_check.hpp"
#include "text/content_dump.hpp"
#include "text/faces.hpp"
#include "text/text_content.hpp"
#include "text/text_engine.hpp"
#include "text/text_library.hpp"
#include "tools/content_check/census.hpp"

namespace amud {

using namespace amud::text;

int runContentCheck(const std::vector<std::string>& files, ContentOutput output, std::ostream& out, std::ostream& err)
{
    const auto loaded = TextContent::loadFiles(files);
    for (const Diagnostic& error : loaded.errors)
        err << error.describe() << '\n';
    if (!loaded.ok())
        return 1;

    const auto engine = createPangoEngine(Faces::embedded());
    const auto problems = checkContent(*loaded, *engine);
    for (const Diagnostic& problem : problems)
        err << problem.describe() << '\n';
    std::ostream& summary = output == ContentOutput::Json ? err : out;
    summary << loaded->blocks().size() << " blocks checked, " << problems.size() << " problems\n";

    if (output == ContentOutput::Json) {
        constructEveryTextHolder();
        const TextLibrary& library = TextLibrary::app();
        writeContentJson(out, *loaded, *engine,
                         [&library](std::string_view name) { return library.placementOf(name); }, "PageSequence");
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace amud
