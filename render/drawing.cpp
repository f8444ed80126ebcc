// SPDX-License-Identifier: MIT
// Cutting a drawing into pieces. A still run that shares its file with moving
// layers gets a handle of its own, parsed from a copy of the document with
// every other top-level graphic removed (definitions and styles are kept), so
// librsvg draws just that run in one go.
#include "render/drawing.hpp"

#include "base/files.hpp"
#include "base/numbers.hpp"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <atomic>
#include <set>

namespace amud::art {

namespace {

// Top-level elements that draw nothing by themselves.
bool isDefinition(const xmlNode* node)
{
    // The names compared are libxml2's local names, without a namespace prefix. An element not
    // listed here counts as a graphic and takes an index, so changing this set shifts how runs are
    // cut.
    static const std::set<std::string> names = {"defs", "style", "title", "desc", "metadata", "linearGradient",
                                                "radialGradient", "pattern", "clipPath", "mask", "marker",
                                                "symbol", "filter"};
    return names.contains(reinterpret_cast<const char*>(node->name));
}

// A missing id and an empty one both come back as the empty string, which create() reads as
// "cannot be a moving layer". xmlGetProp hands over a copy, hence the xmlFree once the text is in
// a std::string.
std::string idOf(xmlNode* node)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>("id"));
    if (!value)
        return {};
    std::string id(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return id;
}

// The list is in document order, and a position in it is how create() and documentKeeping() refer
// to the same element, one in the document and the other in its copy. Both must go through this
// function for the indices to agree.
std::vector<xmlNode*> topLevelGraphics(xmlDoc* doc)
{
    std::vector<xmlNode*> out;
    xmlNode* root = xmlDocGetRootElement(doc);
    for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && !isDefinition(child))
            out.push_back(child);
    }
    return out;
}

// On success the caller owns the reference returned and error is left alone. On failure the result
// is null and error holds librsvg's message, or a general one when there is none.
RsvgHandle* handleFrom(std::string_view bytes, std::string& error)
{
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &gerror);
    if (!handle)
        error = gerror && gerror->message ? gerror->message : "librsvg cannot read it";
    if (gerror)
        g_error_free(gerror);
    return handle;
}

// A copy of the document showing, of the top-level graphics, only those whose
// index is in [first, last). The others are hidden, not removed: a gradient,
// pattern or clip path inside one of them may still paint what is shown, and
// SVG keeps such definitions available under a hidden ancestor. The display is
// set last in the style attribute, so it wins over one the drawing gives.
std::string documentKeeping(xmlDoc* doc, std::size_t first, std::size_t last)
{
    xmlDoc* copy = xmlCopyDoc(doc, 1);
    const auto graphics = topLevelGraphics(copy);
    const auto* style = reinterpret_cast<const xmlChar*>("style");
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (i >= first && i < last)
            continue;
        std::string hidden;
        // The semicolon closes the last declaration the drawing gave: "fill:red" becomes
        // "fill:red;display:none". Without it the two would run together and the element could
        // stay visible.
        if (xmlChar* given = xmlGetProp(graphics[i], style)) {
            hidden = reinterpret_cast<const char*>(given);
            xmlFree(given);
            hidden += ";";
        }
        hidden += "display:none";
        xmlSetProp(graphics[i], style, reinterpret_cast<const xmlChar*>(hidden.c_str()));
    }
    // libxml2 allocates the dump, so it is copied out before xmlFree. Only the copy was altered;
    // doc stays whole for the next still run to be cut from.
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(copy, &text, &size);
    std::string out(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
    xmlFree(text);
    xmlFreeDoc(copy);
    return out;
}

// The viewBox doubles as the viewport, so librsvg measures at a scale of one and the box comes
// back in local units. An empty layerId measures the whole document. When librsvg cannot measure
// it, the ink is an empty Rect rather than an error.
Rect inkOf(RsvgHandle* handle, const std::string& layerId, const Rect& viewBox)
{
    const RsvgRectangle viewport {viewBox.x, viewBox.y, viewBox.width, viewBox.height};
    RsvgRectangle ink {}, logical {};
    GError* error = nullptr;
    const gboolean ok = rsvg_handle_get_geometry_for_layer(handle, layerId.empty() ? nullptr : layerId.c_str(),
                                                           &viewport, &ink, &logical, &error);
    if (error)
        g_error_free(error);
    if (!ok)
        return {};
    // Only what the viewBox shows is ever drawn.
    const double x0 = std::max(ink.x, viewBox.x), y0 = std::max(ink.y, viewBox.y);
    // With a viewBox of 0 0 440 470, ink from x = -10 that is 100 wide gives x0 = 0 and x1 = 90,
    // so a width of 90. Ink wholly outside gives x1 <= x0 and counts as none.
    const double x1 = std::min(ink.x + ink.width, viewBox.x + viewBox.width);
    const double y1 = std::min(ink.y + ink.height, viewBox.y + viewBox.height);
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void silence(void*, const char*, ...) {}

}  // namespace

SvgHandle::~SvgHandle()
{
    if (handle_)
        g_object_unref(handle_);
}

SvgHandle& SvgHandle::operator=(SvgHandle&& other) noexcept
{
    // Without this test, moving a handle onto itself would drop its reference and then null the
    // pointer.
    if (this != &other) {
        if (handle_)
            g_object_unref(handle_);
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Drawing::~Drawing() = default;

std::optional<Rect> parseViewBox(std::string_view text)
{
    // Four numbers apart by blanks or commas; anything after them is not read.
    constexpr std::string_view separators = " \t\r\n,";
    double values[4] = {};
    std::size_t at = 0;
    for (double& value : values) {
        at = text.find_first_not_of(separators, at);
        if (at == std::string_view::npos)
            return std::nullopt;
        const std::size_t end = text.find_first_of(separators, at);
        const auto number = parseNumber(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (!number)
            return std::nullopt;
        value = *number;
        // After the last number at becomes npos, and a further search from npos finds nothing. So
        // "0 0 440" fails on its fourth turn instead of reading past the end.
        at = end;
    }
    // The origin may be negative, but a width or height of zero or less is refused, and create()
    // then falls back to the intrinsic size.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return Rect {values[0], values[1], values[2], values[3]};
}

// The bytes are parsed twice: by librsvg to draw and measure, and by libxml2 to see the top-level
// structure. The viewBox comes first since each piece's ink is clipped to it, then the motion
// decides where to cut. Each return after the libxml2 parse succeeds must free doc.
Result<std::unique_ptr<Drawing>> Drawing::create(const ArtFile& file, const ArtFiles& files, bool isButton)
{
    using Created = Result<std::unique_ptr<Drawing>>;
    // Counting up before use makes the first serial 1, leaving 0 to a Drawing not yet numbered.
    // Being atomic, it gives distinct numbers to drawings made on different threads.
    static std::atomic<std::uint64_t> drawingsMade {0};
    std::unique_ptr<Drawing> drawing(new Drawing);
    drawing->fileName_ = file.name;
    drawing->serial_ = ++drawingsMade;
    std::string error;
    SvgHandle main(handleFrom(file.bytes, error));
    if (!main)
        return Created::failed({file.name, 0, error});
    xmlSetGenericErrorFunc(nullptr, silence);
    xmlDoc* doc = xmlReadMemory(file.bytes.data(), static_cast<int>(file.bytes.size()), file.name.c_str(), nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return Created::failed({file.name, 0, "not well-formed XML"});
    xmlNode* root = xmlDocGetRootElement(doc);
    std::optional<Rect> viewBox;
    if (xmlChar* value = xmlGetProp(root, reinterpret_cast<const xmlChar*>("viewBox"))) {
        viewBox = parseViewBox(reinterpret_cast<const char*>(value));
        xmlFree(value);
    }
    // This also covers a viewBox attribute that is there but cannot be parsed.
    if (!viewBox) {
        double width = 0, height = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(main.get(), &width, &height);
        viewBox = Rect {0, 0, width, height};
    }
    drawing->viewBox_ = *viewBox;
    // Taken before the move below empties main. The pointer stays good when handles_ grows, since
    // only the SvgHandle owners move, not the librsvg object.
    RsvgHandle* mainHandle = main.get();
    drawing->handles_.push_back(std::move(main));

    // ids runs parallel to graphics. Only a g element keeps its id, so a top-level path with an id
    // is still content even if the motion names it.
    const auto graphics = topLevelGraphics(doc);
    std::vector<std::string> ids;
    for (xmlNode* node : graphics)
        ids.push_back(xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>("g")) == 0 ? idOf(node) : std::string());

    // A piece needs its handle and layerId set before it comes here, because its ink is measured
    // from them.
    const auto addPiece = [&](DrawingPiece piece) {
        piece.ink = inkOf(piece.handle, piece.layerId, drawing->viewBox_);
        drawing->pieces_.push_back(std::move(piece));
    };

    if (isButton) {
        drawing->hasStates_ = true;
        // The pieces come in the order up, over, down, whatever the document's order. A state
        // without a top-level group gets no piece, so there may be fewer than three, or none. A
        // button never looks for a motion file.
        for (const auto& [id, state] : {std::pair {"up", ButtonState::Up}, std::pair {"over", ButtonState::Over},
                                        std::pair {"down", ButtonState::Down}}) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                continue;
            DrawingPiece piece;
            piece.role = DrawingPiece::Role::State;
            piece.layerId = std::string("#") + id;
            piece.handle = mainHandle;
            piece.state = state;
            addPiece(std::move(piece));
        }
        xmlFreeDoc(doc);
        return {std::move(drawing), {}};
    }

    if (const ArtFile* motionFile = files.find(stemOf(file.name) + ".motion")) {
        auto parsed = Motion::parse(motionFile->bytes, motionFile->name);
        // A motion with faults fails the art check; the app draws the still picture.
        if (parsed.ok())
            drawing->motion_ = std::move(*parsed);
    }
    std::vector<bool> moving(graphics.size(), false);
    bool anyMoving = false;
    if (drawing->motion_) {
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            moving[i] = !ids[i].empty() && drawing->motion_->layer(ids[i]);
            anyMoving = anyMoving || moving[i];
        }
    }
    // Nothing moves, so the whole document is one piece on the main handle and no second parse is
    // needed.
    if (!anyMoving) {
        DrawingPiece piece;
        piece.handle = mainHandle;
        addPiece(std::move(piece));
        xmlFreeDoc(doc);
        return {std::move(drawing), {}};
    }
    // For graphics A, B, C, D, E with B and E moving, the pieces are the run [0, 1), layer B, the
    // run [2, 4) and layer E.
    for (std::size_t i = 0; i < graphics.size();) {
        if (moving[i]) {
            DrawingPiece piece;
            piece.role = DrawingPiece::Role::Layer;
            piece.layerId = "#" + ids[i];
            piece.handle = mainHandle;
            // The pointer leads into the motion already stored in the drawing. The Drawing stays
            // where it is on the heap when its unique_ptr is returned, so the pointer lasts as
            // long as the drawing does.
            piece.motion = drawing->motion_->layer(ids[i]);
            addPiece(std::move(piece));
            ++i;
            continue;
        }
        // Graphic i is known to be still, so end goes at least one past it and the outer loop
        // always advances.
        std::size_t end = i;
        while (end < graphics.size() && !moving[end])
            ++end;
        // A run librsvg cannot read is left out and the other pieces are still made; runError goes
        // no further.
        std::string runError;
        SvgHandle run(handleFrom(documentKeeping(doc, i, end), runError));
        if (run) {
            DrawingPiece piece;
            piece.handle = run.get();
            drawing->handles_.push_back(std::move(run));
            addPiece(std::move(piece));
        }
        i = end;
    }
    xmlFreeDoc(doc);
    return {std::move(drawing), {}};
}

}  // namespace amud::art
