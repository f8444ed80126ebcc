// SPDX-License-Identifier: MIT
// Until the artwork exists every page is drawn as a plain placeholder: its
// number and labels at the top, and every named piece as a labelled box, so
// the whole page sequence can be walked by hand. Buttons show their state by
// their fill; clips show their current frame. Text blocks are real: each is laid
// out and rasterised once per device scale, kept in one cache across paints, and
// copied pixel for pixel at the device scale of the cairo matrix.
#include "render/renderer.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/stage.hpp"
#include "app/text_node.hpp"
#include "text/block_raster.hpp"
#include "text/faces.hpp"
#include "text/plain_label.hpp"
#include "text/text_engine.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace amud {

namespace {

void setRgb(cairo_t* cr, unsigned rgb, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

unsigned buttonFill(ButtonState state)
{
    switch (state) {
    case ButtonState::Up: return 0x2f5d8a;
    case ButtonState::Over: return 0x3f7bb5;
    case ButtonState::Down: return 0xd9a520;
    }
    return 0x2f5d8a;
}

void labelBox(cairo_t* cr, const Rect& box, const std::string& caption, unsigned rgb);

// A placeholder: the box's outline with its caption along the top.
void outlineBox(cairo_t* cr, const Rect& box, const std::string& caption, double alpha)
{
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    setRgb(cr, 0x9fb3c8, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    labelBox(cr, {box.x, box.y, box.width, std::min(box.height, 28.0)}, caption, 0xc8d4e0);
}

void labelBox(cairo_t* cr, const Rect& box, const std::string& caption, unsigned rgb)
{
    double size = std::clamp(box.height * 0.4, 10.0, 18.0);
    // Shrink a long name until it fits its box.
    if (const double width = text::plainLabelWidth(caption, size); width > box.width - 4 && width > 0)
        size = std::max(7.0, size * (box.width - 4) / width);
    text::drawPlainLabel(cr, caption, box.x + box.width / 2, box.y + box.height / 2 + size * 0.35, size, rgb, 1.0,
                         text::PlainAlign::Center);
}

// A page shows a dozen blocks at most; the budget holds a few pages' rasters at a
// dense phone's scale, so that swiping back and forth copies instead of laying out.
constexpr std::size_t rasterBudgetBytes = 32u << 20;
constexpr std::size_t rasterCountLimit = 512;

// Device pixels per stage unit under cr's current matrix.
double deviceScaleOf(cairo_t* cr)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    if (matrix.xy == 0 && matrix.yx == 0)
        return std::abs(matrix.xx);
    return std::hypot(matrix.xx, matrix.yx);
}

bool hasTextChild(const DisplayObject& node)
{
    return std::any_of(node.children().begin(), node.children().end(),
                       [](const auto& child) { return child->kind() == NodeKind::Text; });
}

void paintNode(cairo_t* cr, const DisplayObject& node, text::BlockRasterCache& rasters)
{
    if (!node.isVisible() || !node.isAlive())
        return;
    cairo_save(cr);
    cairo_translate(cr, node.position().x, node.position().y);
    const Rect box = node.bounds();
    switch (node.kind()) {
    case NodeKind::Button: {
        const auto& button = static_cast<const Button&>(node);
        const Rect hit = button.hitArea();
        cairo_rectangle(cr, hit.x, hit.y, hit.width, hit.height);
        setRgb(cr, buttonFill(button.state()));
        cairo_fill_preserve(cr);
        setRgb(cr, 0xe8eef5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A labelled button's caption stands where the placeholder name would.
        if (!hasTextChild(node))
            labelBox(cr, hit, node.pathName(), button.state() == ButtonState::Down ? 0x101010 : 0xffffff);
        break;
    }
    case NodeKind::Clip: {
        const auto& clip = static_cast<const Clip&>(node);
        if (!box.isEmpty())
            outlineBox(cr, box, node.pathName() + " @" + std::to_string(clip.currentFrame()), 0.8);
        break;
    }
    case NodeKind::Text: {
        const auto& block = static_cast<const TextNode&>(node);
        // Before its faces are registered a block shows nothing.
        if (block.hasFaces())
            rasters.drawBlock(cr, block.content(), 0, 0, deviceScaleOf(cr));
        break;
    }
    case NodeKind::Plain:
        if (!box.isEmpty() && !node.pathName().empty())
            outlineBox(cr, box, node.pathName(), 0.6);
        break;
    }
    for (const auto& child : node.children())
        paintNode(cr, *child, rasters);
    cairo_restore(cr);
}

void paintPageHeading(cairo_t* cr, const PageSequence& pages)
{
    std::string heading = "page " + std::to_string(pages.currentPage());
    for (const auto label : PageSequence::labelsOfPage(pages.currentPage()))
        heading += "  \"" + std::string(label) + "\"";
    text::drawPlainLabel(cr, heading, stageWidth / 2, 48, 26, 0xf0f0f0, 1.0, text::PlainAlign::Center);
}

}  // namespace

void fitStageToSurface(cairo_t* cr, int pixelWidth, int pixelHeight)
{
    setRgb(cr, backgroundRgb);
    cairo_paint(cr);
    const double scale = std::min(pixelWidth / stageWidth, pixelHeight / stageHeight);
    cairo_translate(cr, (pixelWidth - stageWidth * scale) / 2, (pixelHeight - stageHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
}

Renderer::Renderer()
    : engine_(text::createPangoEngine(text::Faces::embedded())), rasters_(*engine_, rasterCountLimit)
{
    rasters_.setByteBudget(rasterBudgetBytes);
}

void Renderer::paint(cairo_t* cr, const Stage& stage)
{
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, stageWidth, stageHeight);
    cairo_clip(cr);
    setRgb(cr, 0x1e2a3a);
    cairo_paint(cr);
    paintPageHeading(cr, stage.pages());
    for (const auto& child : stage.pages().children())
        paintNode(cr, *child, rasters_);
    cairo_restore(cr);
}

}  // namespace amud
