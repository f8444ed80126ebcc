// SPDX-License-Identifier: MIT
// Each object is drawn by its drawing, found by its key; until a drawing
// exists, the object keeps a plain placeholder (a labelled box; buttons show
// their state by their fill, clips their current frame), and a page without a
// ground shows its number and labels at the top, so the page sequence can be
// walked by hand at any stage of the artwork. Text blocks are real: each is laid
// out and rasterised once per device scale, kept in one cache across paints, and
// copied pixel for pixel at the device scale of the cairo matrix.
//
// A clip named mask_mc is its parent's mask: it is never drawn itself; its
// drawing's layers, where its own motion puts them on its own frame, are the
// alpha through which the parent's drawing and its other children show.
#include "render/renderer.hpp"

#include "render/art_key.hpp"
#include "render/raster_memory.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/stage.hpp"
#include "app/text_node.hpp"
#include "app/turned_drawing.hpp"
#include "text/block_raster.hpp"
#include "text/faces.hpp"
#include "text/plain_label.hpp"
#include "text/text_engine.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numbers>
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

// Beyond what the screen shows (and, with a look-ahead, what one step reaches),
// the caches keep only this much, mostly packed: the pages just left, so that
// stepping back copies instead of laying out or rasterising again.
constexpr std::size_t rasterBudgetBytes = 2u << 20;
constexpr std::size_t rasterCountLimit = 512;

constexpr std::size_t artBudgetBytes = 4u << 20;

// Parsed drawings are kept while in use; of the others only the most recently
// used stay, so that stepping back does not parse them again. In the window what
// one step reaches is in use anyway, so these are two steps away or more; with
// forty-eight a walk's second round held some 2 MB more at its peak than with
// sixteen, and no first showing got slower for the fewer.
constexpr std::size_t unusedDrawingsKept = 16;

using art::deviceScaleOf;

bool hasTextChild(const DisplayObject& node)
{
    return std::any_of(node.children().begin(), node.children().end(),
                       [](const auto& child) { return child->asText() != nullptr; });
}

// Whether the object's stand-in draws anything: a button always does, a clip or
// another object only with an area (and the other object only with a name).
bool drawsPlaceholder(const DisplayObject& node)
{
    if (node.asButton())
        return true;
    if (node.asClip())
        return !node.bounds().isEmpty();
    return !node.asText() && !node.bounds().isEmpty() && !node.pathName().empty();
}

// Today's stand-in for an object that has no drawing yet.
void paintPlaceholder(cairo_t* cr, const DisplayObject& node)
{
    const Rect box = node.bounds();
    if (const Button* button = node.asButton()) {
        const Rect hit = button->hitArea();
        cairo_rectangle(cr, hit.x, hit.y, hit.width, hit.height);
        setRgb(cr, buttonFill(button->state()));
        cairo_fill_preserve(cr);
        setRgb(cr, 0xe8eef5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A labelled button's caption stands where the placeholder name would.
        if (!hasTextChild(node))
            labelBox(cr, hit, node.pathName(), button->state() == ButtonState::Down ? 0x101010 : 0xffffff);
    } else if (const Clip* clip = node.asClip()) {
        if (!box.isEmpty())
            outlineBox(cr, box, node.pathName() + " @" + std::to_string(clip->currentFrame()), 0.8);
    } else if (!node.asText()) {
        if (!box.isEmpty() && !node.pathName().empty())
            outlineBox(cr, box, node.pathName(), 0.6);
    }
}

const DisplayObject* maskOf(const DisplayObject& node)
{
    for (const auto& child : node.children()) {
        if (child->asClip() && child->instanceName() == art::maskName && child->isVisible() && child->isAlive())
            return child.get();
    }
    return nullptr;
}

int frameOf(const DisplayObject& node)
{
    const Clip* clip = node.asClip();
    return clip ? clip->currentFrame() : 1;
}

void paintPageHeading(cairo_t* cr, const PageSequence& pages)
{
    std::string heading = "page " + std::to_string(pages.currentPage());
    for (const auto label : PageSequence::labelsOfPage(pages.currentPage()))
        heading += "  \"" + std::string(label) + "\"";
    text::drawPlainLabel(cr, heading, stageWidth / 2, 48, 26, 0xf0f0f0, 1.0, text::PlainAlign::Center);
}

}  // namespace

void fitStageToSurface(cairo_t* cr, int pixelWidth, int pixelHeight, unsigned letterboxRgb)
{
    setRgb(cr, letterboxRgb);
    cairo_paint(cr);
    mapStageToSurface(cr, pixelWidth, pixelHeight);
}

void mapStageToSurface(cairo_t* cr, int pixelWidth, int pixelHeight)
{
    const double scale = std::min(pixelWidth / stageWidth, pixelHeight / stageHeight);
    cairo_translate(cr, (pixelWidth - stageWidth * scale) / 2, (pixelHeight - stageHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
}

Renderer::Renderer(const art::ArtFiles& art)
    : engine_(text::createPangoEngine(text::Faces::embedded())),
      rasters_(*engine_, rasterCountLimit),
      art_(art),
      artRasters_(artBudgetBytes),
      painter_(artRasters_)
{
    rasters_.setByteBudget(rasterBudgetBytes);
}

unsigned Renderer::letterboxRgb(const Stage& stage)
{
    return art_.letterbox(stage.pages().currentPage()).value_or(backgroundRgb);
}

void Renderer::beginAim()
{
    aiming_ = true;
    artRasters_.beginAim();
    rasters_.beginAim();
    art_.beginEpoch();
    groups_.beginEpoch();
}

bool Renderer::packOne()
{
    return artRasters_.packOne() || rasters_.packOne();
}

bool Renderer::unpackOne()
{
    return artRasters_.unpackOne() || rasters_.unpackOne();
}

void Renderer::releaseUnused(bool screenStill)
{
    const std::size_t before = artRasters_.memoryBytes() + rasters_.memoryBytes();
    artRasters_.trim();
    rasters_.trim();
    groups_.releaseUnused(screenStill);
    const std::size_t released =
        art_.releaseUnused(unusedDrawingsKept, [this](const art::Drawing& drawing) { artRasters_.forget(drawing); },
                           [this](const art::Drawing& drawing) { return artRasters_.keepsPackedGround(drawing); });
    if (released > 0 || artRasters_.memoryBytes() + rasters_.memoryBytes() < before)
        returnFreedMemory();
}

void Renderer::prefetch(const art::Drawing& drawing, const art::DrawingPiece& piece, double deviceScale)
{
    artRasters_.prefetch(drawing, piece, deviceScale);
}

void Renderer::prefetch(const text::TextBlock& block, double deviceScale)
{
    rasters_.prefetch(block, deviceScale);
}

void Renderer::survey(cairo_t* cr, const Stage& stage, PaintSurvey& survey)
{
    survey_ = &survey;
    groupPlans_.clear();
    groundCover_ = {};
    paintStage(cr, stage);
    survey_ = nullptr;
    planHiddenParts(survey);
}

// A piece drawn outside every masked group, pixel for pixel, is covered where a
// later such piece lands opaque at full alpha: whatever is composited beneath
// it there ends as that piece's own pixels, wholly within its clip. Each piece
// leaves out what such pieces cover, the largest parts first, each only if it
// hides enough more to be worth the few more composites it costs.
void Renderer::planHiddenParts(const PaintSurvey& survey)
{
    constexpr long long leastHidden = 64 * 64;
    constexpr std::size_t mostParts = 16;
    const std::vector<PaintItem>& items = survey.items();
    std::vector<std::size_t> outside;   // the pieces outside every masked group
    int groups = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == PaintItem::Kind::MaskContent)
            ++groups;
        else if (items[i].kind == PaintItem::Kind::MaskEnd)
            --groups;
        else if (groups == 0 && items[i].kind == PaintItem::Kind::Piece && survey.orderOf(i) != PaintSurvey::noOrder
                 && !items[i].staysWhole())
            outside.push_back(i);
    }
    hiddenParts_.clear();
    hiddenPixels_ = 0;
    std::vector<PixelBox> covered, chosen, fresh;
    for (std::size_t k = 0; k < outside.size(); ++k) {
        const PaintItem& piece = items[outside[k]];
        covered.clear();
        for (std::size_t later = k + 1; later < outside.size(); ++later) {
            const PaintItem& over = items[outside[later]];
            if (over.cover.isEmpty())
                continue;
            if (const PixelBox part = intersect(piece.box, intersect(over.cover, insideClip(over)));
                part.area() >= leastHidden)
                covered.push_back(part);
        }
        if (covered.empty())
            continue;
        std::sort(covered.begin(), covered.end(),
                  [](const PixelBox& a, const PixelBox& b) { return a.area() > b.area(); });
        chosen.clear();
        long long hidden = 0;
        for (const PixelBox& part : covered) {
            fresh.clear();
            subtract(part, chosen, fresh);
            long long added = 0;
            for (const PixelBox& box : fresh)
                added += box.area();
            if (added < leastHidden)
                continue;
            chosen.push_back(part);
            hidden += added;
            if (chosen.size() == mostParts)
                break;
        }
        if (chosen.empty())
            continue;
        art::HiddenPart hiddenPart {survey.orderOf(outside[k]), piece.source, piece.part, {}};
        subtract(piece.box, chosen, hiddenPart.shown);
        hiddenParts_.push_back(std::move(hiddenPart));
        hiddenPixels_ += hidden;
    }
}

void Renderer::paintStage(cairo_t* cr, const Stage& stage)
{
    painter_.beginStage();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, stageWidth, stageHeight);
    cairo_clip(cr);
    const int page = stage.pages().currentPage();
    const art::Drawing* ground = art_.ground(page);
    if (survey_) {
        survey_->covering(cr, PaintItem::of(PaintItem::Kind::Ground,
                                            ground ? ground->serial() : static_cast<std::uint64_t>(page), ground ? 1 : 0));
        if (ground) {
            const std::size_t first = survey_->items().size();
            painter_.paint(cr, *ground, 1, ButtonState::Up, survey_);
            // Where the ground lands opaque, pixel for pixel and wholly within the
            // stage, nothing beneath it shows: a part painted there needs no margin colour.
            for (std::size_t i = first; i < survey_->items().size(); ++i) {
                const PaintItem& piece = survey_->items()[i];
                const PixelBox cover = intersect(piece.box, insideClip(piece));
                if (piece.opaque && piece.shape[0] == 1 && !piece.staysWhole() && cover.area() > groundCover_.area())
                    groundCover_ = cover;
            }
        }
    } else if (ground) {
        painter_.paint(cr, *ground, 1);
    } else {
        setRgb(cr, 0x1e2a3a);
        cairo_paint(cr);
        paintPageHeading(cr, stage.pages());
    }
    paintChildren(cr, stage.pages(), nullptr);
    cairo_restore(cr);
}

void Renderer::paint(cairo_t* cr, const Stage& stage)
{
    beginPaint();
    paintStage(cr, stage);
    endPaint(stage);
}

void Renderer::paintSurveyed(cairo_t* cr, const Stage& stage)
{
    painter_.leaveOut(std::move(hiddenParts_));
    paint(cr, stage);
}

void Renderer::paintWithin(cairo_t* cr, int pixelWidth, int pixelHeight, const Stage& stage,
                           const std::vector<PixelBox>& boxes)
{
    beginPaint();
    painter_.leaveOut(std::move(hiddenParts_));
    const unsigned letterbox = letterboxRgb(stage);
    paintingParts_ = true;
    for (const PixelBox& box : boxes) {
        cairo_save(cr);
        cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        cairo_clip(cr);
        std::vector<PixelBox> margins;
        subtract(box, groundCover_, margins);
        setRgb(cr, letterbox);
        for (const PixelBox& margin : margins)
            cairo_rectangle(cr, margin.x0, margin.y0, margin.x1 - margin.x0, margin.y1 - margin.y0);
        cairo_fill(cr);
        mapStageToSurface(cr, pixelWidth, pixelHeight);
        paintStage(cr, stage);
        cairo_restore(cr);
    }
    paintingParts_ = false;
    groupPlans_.clear();
    endPaint(stage);
}

void Renderer::beginPaint()
{
    artRasters_.beginPaint();
    rasters_.beginPaint();
    if (!aiming_) {
        art_.beginEpoch();
        groups_.beginEpoch();
    }
}

void Renderer::endPaint(const Stage& stage)
{
    // What a survey found covered holds for the paint just after it alone.
    painter_.leaveOut({});
    hiddenParts_.clear();
    // What the screen no longer shows and was packed before goes back to its
    // packed pixels now: on a new page the last one's ground and lettering would
    // otherwise stand beside the new ones until idle time packs them.
    artRasters_.dropUnpainted();
    rasters_.dropUnpainted();
    // Without a look-ahead to do it in idle time, the paint packs what it no
    // longer shows and lets go of unused drawings itself; a screen that does not
    // move paints no next frame for the masked groups to serve.
    if (!aiming_) {
        while (packOne()) {
        }
        releaseUnused(!stage.isAnimating());
    }
}

const art::Drawing* Renderer::drawingOf(const DisplayObject& node)
{
    return art_.drawing(art::drawingKey(node), art::drawingKindOf(node));
}

void Renderer::paintChildren(cairo_t* cr, const DisplayObject& node, const DisplayObject* except)
{
    for (const auto& child : node.children()) {
        if (child.get() != except)
            paintNode(cr, *child);
    }
}

void Renderer::paintOwnDrawing(cairo_t* cr, const DisplayObject& node, const art::Drawing* drawing)
{
    if (const TextNode* block = node.asText()) {
        // Before its faces are registered a block shows nothing.
        if (!block->hasFaces())
            return;
        if (survey_) {
            const PaintItem item = PaintItem::of(PaintItem::Kind::Text,
                                                 reinterpret_cast<std::uintptr_t>(&block->content()), block->revision());
            rasters_.drawBlock(cr, block->content(), 0, 0, deviceScaleOf(cr), block->revision(),
                               [&](cairo_t* placed) { survey_->composite(placed, item); });
        } else {
            rasters_.drawBlock(cr, block->content(), 0, 0, deviceScaleOf(cr), block->revision());
        }
        return;
    }
    const Button* button = node.asButton();
    const ButtonState state = button ? button->state() : ButtonState::Up;
    if (!drawing) {
        // A stand-in may draw its caption anywhere on the stage; nothing tells two
        // stand-ins apart for certain, so one is never taken for the last frame's.
        if (!survey_)
            paintPlaceholder(cr, node);
        else if (drawsPlaceholder(node))
            survey_->covering(cr, PaintItem::of(PaintItem::Kind::Placeholder, ++placeholdersSurveyed_));
        return;
    }
    painter_.paint(cr, *drawing, frameOf(node), state, survey_);
}

void Renderer::paintNode(cairo_t* cr, const DisplayObject& node)
{
    if (!node.isVisible() || !node.isAlive())
        return;
    cairo_save(cr);
    cairo_translate(cr, node.position().x, node.position().y);
    if (const auto* turned = dynamic_cast<const TurnedDrawing*>(&node); turned && turned->turnDegrees() != 0) {
        const Point centre = node.bounds().centre();
        cairo_translate(cr, centre.x, centre.y);
        cairo_rotate(cr, turned->turnDegrees() * std::numbers::pi / 180.0);
        cairo_translate(cr, -centre.x, -centre.y);
    }
    const art::Drawing* drawing = drawingOf(node);
    const DisplayObject* mask = maskOf(node);
    const art::Drawing* maskDrawing = mask ? drawingOf(*mask) : nullptr;
    if (maskDrawing) {
        paintMasked(cr, node, drawing, *mask, *maskDrawing);
    } else {
        paintOwnDrawing(cr, node, drawing);
        paintChildren(cr, node, nullptr);
    }
    cairo_restore(cr);
}

void Renderer::paintMasked(cairo_t* cr, const DisplayObject& node, const art::Drawing* drawing,
                           const DisplayObject& mask, const art::Drawing& maskDrawing)
{
    // What lands in a group is painted as many times as the group needs.
    const bool numbering = painter_.numberComposites(false);
    // Nothing shows outside the mask's drawing, so the groups need be no larger.
    const Rect area = maskDrawing.viewBox();
    cairo_save(cr);
    cairo_rectangle(cr, mask.position().x + area.x, mask.position().y + area.y, area.width, area.height);
    cairo_clip(cr);
    auto paintContent = [&](cairo_t* group) {
        paintOwnDrawing(group, node, drawing);
        paintChildren(group, node, &mask);
    };
    auto paintAlpha = [&](cairo_t* group) {
        cairo_translate(group, mask.position().x, mask.position().y);
        painter_.paint(group, maskDrawing, frameOf(mask), ButtonState::Up, survey_);
    };
    // Painting a part of the stage, a group is painted the way the survey found
    // a whole paint paints it, and where (see render/frame_damage.hpp).
    const GroupPlan* plan = nullptr;
    if (paintingParts_) {
        const auto found = std::find_if(groupPlans_.begin(), groupPlans_.end(),
                                        [&node](const GroupPlan& p) { return p.node == &node; });
        plan = found == groupPlans_.end() ? nullptr : &*found;
    }
    if (survey_) {
        GroupPlan planned {&node, false, {}};
        planned.own = MaskGroups::plan(cr, ownGroupsSurveyed_ > 0, planned.span);
        groupPlans_.push_back(planned);
        // The group reaches the whole mask area; what it holds and the mask's own
        // layers are items of their own between its brackets. One left to cairo's
        // groups is painted whole or not at all.
        PaintItem bracket = PaintItem::of(PaintItem::Kind::MaskContent, maskDrawing.serial(), planned.own ? 0 : 1);
        const double shape[4] = {mask.position().x + area.x, mask.position().y + area.y, area.width, area.height};
        std::copy(std::begin(shape), std::end(shape), bracket.shape);
        survey_->covering(cr, bracket);
        ownGroupsSurveyed_ += planned.own;
        paintContent(cr);
        bracket.kind = PaintItem::Kind::MaskAlpha;
        survey_->covering(cr, bracket);
        cairo_save(cr);
        paintAlpha(cr);
        cairo_restore(cr);
        ownGroupsSurveyed_ -= planned.own;
        bracket.kind = PaintItem::Kind::MaskEnd;
        survey_->covering(cr, bracket);
    } else if ((plan && !plan->own)
               || !groups_.paintMasked(cr, paintContent, paintAlpha, plan ? &plan->span : nullptr)) {
        // Not an image, or a mask within a mask: cairo's own groups.
        cairo_push_group(cr);
        paintContent(cr);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_push_group(cr);
        paintAlpha(cr);
        cairo_pattern_t* alpha = cairo_pop_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, alpha);
        cairo_pattern_destroy(alpha);
        cairo_pattern_destroy(content);
    }
    cairo_restore(cr);
    painter_.numberComposites(numbering);
}

}  // namespace amud
