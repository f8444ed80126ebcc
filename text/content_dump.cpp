// SPDX-License-Identifier: MIT
// Writes the dump by hand: the document is small and flat, and numbers are written
// in their shortest form that reads back to the same double.
#include "text/content_dump.hpp"

#include <charconv>
#include <cstdio>
#include <string>

#include "text/faces.hpp"

namespace amud::text {

namespace {

// Streams the JSON document straight to the output, with no tree built first. writeContentJson has
// the engine lay out each block in turn, and writeBlock nests the block's paragraphs, their runs
// and the lines that belong to them. The small helpers return finished JSON text, quotes or null
// included, so the writers just join pieces. Separators go before an item and depend on whether it
// is the first, which keeps trailing commas out of lists of any length.
std::string colour(Rgb rgb)
{
    // Seven characters and the terminator fill the buffer exactly. The mask holds the value to six
    // hex digits, so nothing is cut off; 0xFF gives "#0000ff".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return jsonString(buffer);
}

// The names carry their JSON quotes already, so callers stream them as they are; passing one
// through jsonString would quote it twice.
const char* alignName(Align align)
{
    switch (align) {
    case Align::Start: return "\"start\"";
    case Align::End: return "\"end\"";
    case Align::Center: return "\"center\"";
    case Align::Justify: return "\"justify\"";
    }
    return "\"start\"";
}

// Calls write only when there is a value, so a writer need not handle absence. The result is JSON
// text either way.
template <typename T, typename Write>
std::string optional(const std::optional<T>& value, Write write)
{
    return value ? write(*value) : std::string("null");
}

void writeRun(std::ostream& out, const TextRun& run)
{
    // highlightOpacity is a plain number that exists even without a highlight, so run.highlight
    // decides whether it or null is written.
    out << "{\"text\": " << jsonString(run.text) << ", \"family\": " << jsonString(run.family)
        << ", \"size\": " << jsonNumber(run.size) << ", \"color\": " << colour(run.color)
        << ", \"lineHeight\": " << jsonNumber(run.lineHeightPercent) << ", \"tracking\": " << jsonNumber(run.trackingPercent)
        << ", \"opacity\": " << jsonNumber(run.opacity)
        << ", \"highlight\": " << optional(run.highlight, colour)
        << ", \"highlightOpacity\": " << (run.highlight ? jsonNumber(run.highlightOpacity) : std::string("null")) << "}";
}

void writeLine(std::ostream& out, const LineGeometry& line)
{
    out << "{\"text\": " << jsonString(line.text) << ", \"baseline\": " << jsonNumber(line.baseline)
        << ", \"left\": " << jsonNumber(line.logicalLeft) << ", \"right\": " << jsonNumber(line.logicalRight)
        << ", \"shown\": " << (line.shown ? "true" : "false") << "}";
}

void writeBlock(std::ostream& out, const TextBlock& block, const BlockGeometry& geometry,
                const TextLibrary::PlacementRecord* placement, std::string_view pageSequenceClass)
{
    auto integer = [](int value) { return std::to_string(value); };
    // These start as null and keep it when placement is null, so the block still has all its
    // fields in the output.
    std::string holder = "null", states = "null", stateLayer = "null", firstFrame = "null", lastFrame = "null";
    if (placement) {
        holder = jsonString(placement->holder == pageSequenceClass ? kPageSequenceHolder : placement->holder);
        firstFrame = optional(placement->firstFrame, integer);
        lastFrame = optional(placement->lastFrame, integer);
        stateLayer = optional(placement->stateLayer, integer);
        // An empty list stays null rather than becoming []; states a and b give ["a", "b"].
        if (!placement->states.empty()) {
            states = "[";
            for (std::size_t i = 0; i < placement->states.size(); ++i)
                states += (i ? ", " : "") + jsonString(placement->states[i]);
            states += "]";
        }
    }
    out << "    {\"name\": " << jsonString(block.name) << ", \"holder\": " << holder << ", \"firstFrame\": " << firstFrame
        << ", \"lastFrame\": " << lastFrame << ", \"states\": " << states << ", \"stateLayer\": " << stateLayer
        << ", \"lineFlow\": " << (block.lineFlow == LineFlow::Vertical ? "\"vertical\"" : "\"horizontal\"")
        << ", \"width\": " << jsonNumber(block.width) << ", \"height\": " << jsonNumber(block.height)
        << ", \"visible\": true,\n     \"paragraphs\": [";
    for (std::size_t p = 0; p < block.paragraphs.size(); ++p) {
        const TextParagraph& paragraph = block.paragraphs[p];
        out << (p ? ",\n      " : "\n      ") << "{\"align\": " << alignName(paragraph.align)
            << ", \"lastLineAlign\": " << alignName(paragraph.lastLineAlign) << ",\n       \"runs\": [";
        for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
            out << (r ? ",\n         " : "\n         ");
            writeRun(out, paragraph.runs[r]);
        }
        out << "],\n       \"lines\": [";
        bool first = true;
        // The geometry holds one flat list of lines for the whole block, so each paragraph scans
        // it and keeps the lines that carry its index. Because lines are skipped, the separator
        // needs a flag rather than the loop position.
        for (const LineGeometry& line : geometry.lines) {
            if (line.paragraph != static_cast<int>(p))
                continue;
            out << (first ? "\n         " : ",\n         ");
            first = false;
            writeLine(out, line);
        }
        out << "]}";
    }
    out << "]}";
}

}  // namespace

std::string jsonNumber(double value)
{
    // to_chars ignores the locale, so the decimal point is a dot everywhere, and 20.0 is written
    // as 20. It adds no terminator, so the string must end at result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string jsonString(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters in the test below; the unsigned copy prevents that.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (byte < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", byte);
                out += buffer;
            } else {
                out += c;   // UTF-8 passes through as it is
            }
        }
    }
    return out + "\"";
}

void writeContentJson(std::ostream& out, const TextContent& content, TextEngine& engine,
                      const PlacementLookup& placementOf, std::string_view pageSequenceClass)
{
    out << "{\"blocks\": [";
    bool first = true;
    for (const TextBlock& block : content.blocks()) {
        out << (first ? "\n" : ",\n");
        first = false;
        // The layout is held in a local because writeBlock takes its geometry by reference and
        // needs it until it returns.
        const auto laid = engine.layout(block);
        // An empty placementOf counts as a lookup that finds nothing; calling an empty
        // std::function would throw.
        writeBlock(out, block, laid->geometry(), placementOf ? placementOf(block.name) : nullptr, pageSequenceClass);
    }
    out << "],\n \"faces\": {";
    first = true;
    for (const FaceInfo& face : embeddedFaces()) {
        out << (first ? "\n    " : ",\n    ") << jsonString(face.runFamily) << ": {\"file\": " << jsonString(face.file)
            << ", \"sizeAdjust\": " << jsonNumber(face.sizeAdjust) << "}";
        first = false;
    }
    out << "}}\n";
}

}  // namespace amud::text
