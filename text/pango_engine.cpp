// SPDX-License-Identifier: MIT
// The Pango engine. Pango (with HarfBuzz and FriBidi beneath it) shapes each
// paragraph, runs the bidirectional algorithm at a fixed left-to-right level, breaks
// the lines at the inner width and justifies them; this file then places the lines
// itself, because the blocks' baseline rule is not Pango's: the first baseline sits
// one ascent below the top inset, and each later baseline lies lower by the largest
// line height (percent of size) of the runs on that line. Each PangoLayoutLine is
// drawn at its own baseline with pango_cairo_show_layout_line.
//
// A line is shown while its baseline lies inside the box (above the bottom inset);
// the first line that does not fit, and every line after it, are not shown.
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

#include <pango/pangocairo.h>

#include "text/text_engine.hpp"

namespace amud::text {

Rect BlockGeometry::toBox(const Rect& r) const
{
    if (lineFlow == LineFlow::Horizontal)
        return r;
    // u (along the line) becomes y; v (across the lines) becomes width − x.
    return Rect { width - r.bottom(), r.x, r.height, r.width };
}

namespace {

constexpr double fromPango(int units) { return static_cast<double>(units) / PANGO_SCALE; }
int toPango(double value) { return static_cast<int>(std::lround(value * PANGO_SCALE)); }

guint16 toColorChannel(Rgb rgb, int shift) { return static_cast<guint16>(((rgb >> shift) & 0xFF) * 257); }

// The font a run is drawn with: its face at the face's size adjustment times the
// run's size. Only the font is adjusted; line heights and tracking are computed from
// the stored size. An engine made with another adjustment for the main face scales
// every face's adjustment by the same ratio, so the numeral face keeps its digits
// the size of the main face's letters.
PangoFontDescription* fontFor(const TextRun& run, double mainSizeAdjust)
{
    const FaceInfo* main = faceForRunFamily(kMainFamily);
    const FaceInfo* face = faceForRunFamily(run.family);
    assert(face && "a run names a family that no embedded face serves");
    if (!face)
        face = main;
    const double adjust = face->sizeAdjust * (mainSizeAdjust / main->sizeAdjust);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, std::string(face->faceFamily).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_style(font, PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, adjust * run.size * PANGO_SCALE);
    return font;
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end)
{
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

PangoAlignment pangoAlignment(Align align)
{
    switch (align) {
    case Align::Start: return PANGO_ALIGN_LEFT;
    case Align::End: return PANGO_ALIGN_RIGHT;
    case Align::Center: return PANGO_ALIGN_CENTER;
    case Align::Justify: break;
    }
    return PANGO_ALIGN_LEFT;
}

// A highlight rectangle to paint behind one glyph run, in line space.
struct Highlight {
    Rect rect;
    Rgb color;
    double opacity;
};

// What drawing needs of one line besides its geometry.
struct LineDrawing {
    PangoLayoutLine* line = nullptr;   // owned by its paragraph's layout
    double originU = 0;                // where the line's own x = 0 falls
};

class PangoBlock final : public LaidOutBlock {
public:
    ~PangoBlock() override
    {
        for (PangoLayout* layout : layouts_)
            g_object_unref(layout);
    }

    const BlockGeometry& geometry() const override { return geometry_; }

    void draw(cairo_t* cr) const override
    {
        cairo_save(cr);
        if (geometry_.lineFlow == LineFlow::Vertical) {
            cairo_translate(cr, geometry_.width, 0);
            cairo_rotate(cr, std::numbers::pi / 2);
        }
        for (const Highlight& h : highlights_) {
            cairo_set_source_rgba(cr, ((h.color >> 16) & 0xFF) / 255.0, ((h.color >> 8) & 0xFF) / 255.0,
                                  (h.color & 0xFF) / 255.0, h.opacity);
            cairo_rectangle(cr, h.rect.x, h.rect.y, h.rect.width, h.rect.height);
            cairo_fill(cr);
        }
        for (std::size_t i = 0; i < drawings_.size(); ++i) {
            const LineGeometry& line = geometry_.lines[i];
            if (!line.shown)
                break;
            cairo_move_to(cr, drawings_[i].originU, line.baseline);
            pango_cairo_show_layout_line(cr, drawings_[i].line);
        }
        cairo_restore(cr);
    }

    BlockGeometry geometry_;
    std::vector<PangoLayout*> layouts_;
    std::vector<LineDrawing> drawings_;    // parallel to geometry_.lines
    std::vector<Highlight> highlights_;    // of shown lines only
};

class PangoEngine final : public TextEngine {
public:
    PangoEngine(const Faces& faces, double mainSizeAdjust)
        : context_(faces.createContext()), mainSizeAdjust_(mainSizeAdjust) {}
    ~PangoEngine() override { g_object_unref(context_); }

    std::unique_ptr<LaidOutBlock> layout(const TextBlock& block) override
    {
        auto laid = std::make_unique<PangoBlock>();
        BlockGeometry& geometry = laid->geometry_;
        geometry.lineFlow = block.lineFlow;
        geometry.width = block.width;
        geometry.height = block.height;
        const bool vertical = block.lineFlow == LineFlow::Vertical;
        geometry.lineLength = std::max(0.0, (vertical ? block.height : block.width) - 2 * kBlockInset);
        const double lastBaseline = (vertical ? block.width : block.height) - kBlockInset;

        double baseline = 0;
        bool fits = true;
        for (std::size_t p = 0; p < block.paragraphs.size(); ++p)
            layParagraph(*laid, block.paragraphs[p], static_cast<int>(p), baseline, fits, lastBaseline);

        Rect ink;
        auto grow = [&ink](const Rect& r) {
            if (r.isEmpty()) return;
            if (ink.isEmpty()) { ink = r; return; }
            const double x0 = std::min(ink.x, r.x), y0 = std::min(ink.y, r.y);
            const double x1 = std::max(ink.right(), r.right()), y1 = std::max(ink.bottom(), r.bottom());
            ink = Rect { x0, y0, x1 - x0, y1 - y0 };
        };
        for (const Rect& r : inkRects_) grow(r);
        for (const Highlight& h : laid->highlights_) grow(h.rect);
        geometry.inkBounds_ = geometry.toBox(ink);
        inkRects_.clear();
        return laid;
    }

private:
    void layParagraph(PangoBlock& laid, const TextParagraph& paragraph, int paragraphIndex,
                      double& baseline, bool& fits, double lastBaseline)
    {
        BlockGeometry& geometry = laid.geometry_;
        std::string text;
        std::vector<std::size_t> runStart;
        for (const TextRun& run : paragraph.runs) {
            runStart.push_back(text.size());
            text += run.text;
        }
        auto runEnd = [&](std::size_t r) { return r + 1 < runStart.size() ? runStart[r + 1] : text.size(); };

        PangoLayout* layout = pango_layout_new(context_);
        laid.layouts_.push_back(layout);
        pango_layout_set_auto_dir(layout, FALSE);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        pango_layout_set_width(layout, toPango(geometry.lineLength));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        if (paragraph.align == Align::Justify) {
            pango_layout_set_justify(layout, TRUE);
            pango_layout_set_alignment(layout, pangoAlignment(paragraph.lastLineAlign));
        } else {
            pango_layout_set_alignment(layout, pangoAlignment(paragraph.align));
        }
        if (!paragraph.runs.empty()) {
            // The layout's own font gives an empty paragraph the metrics of its run.
            PangoFontDescription* font = fontFor(paragraph.runs.front(), mainSizeAdjust_);
            pango_layout_set_font_description(layout, font);
            pango_font_description_free(font);
        }

        PangoAttrList* attributes = pango_attr_list_new();
        addAttribute(attributes, pango_attr_insert_hyphens_new(FALSE), 0, text.size());
        addAttribute(attributes, pango_attr_language_new(pango_language_from_string(std::string(kBlockLanguage).c_str())),
                     0, text.size());
        for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
            const TextRun& run = paragraph.runs[r];
            const std::size_t start = runStart[r], end = runEnd(r);
            if (start == end)
                continue;
            PangoFontDescription* font = fontFor(run, mainSizeAdjust_);
            addAttribute(attributes, pango_attr_font_desc_new(font), start, end);
            pango_font_description_free(font);
            addAttribute(attributes, pango_attr_foreground_new(toColorChannel(run.color, 16), toColorChannel(run.color, 8),
                                                               toColorChannel(run.color, 0)), start, end);
            if (run.opacity < 1)
                addAttribute(attributes, pango_attr_foreground_alpha_new(static_cast<guint16>(std::lround(run.opacity * 65535))),
                             start, end);
            if (run.trackingPercent != 0)
                addAttribute(attributes, pango_attr_letter_spacing_new(toPango(run.trackingPercent / 100 * run.size)),
                             start, end);
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

        auto runAt = [&](std::size_t byte) {
            std::size_t r = 0;
            while (r + 1 < runStart.size() && runStart[r + 1] <= byte) ++r;
            return r;
        };

        // Justified lines other than the last fill the line, so a centred last line
        // makes every line of such a paragraph centred as far as placing goes.
        const bool centred = paragraph.align == Align::Center
            || (paragraph.align == Align::Justify && paragraph.lastLineAlign == Align::Center);

        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            PangoRectangle ink, logical, ownLogical;
            pango_layout_iter_get_line_extents(iter, &ink, &logical);
            pango_layout_line_get_extents(line, nullptr, &ownLogical);
            const int pangoBaseline = pango_layout_iter_get_baseline(iter);

            LineGeometry geo;
            geo.paragraph = paragraphIndex;
            geo.ascent = fromPango(pangoBaseline - logical.y);
            geo.descent = fromPango(logical.y + logical.height - pangoBaseline);

            // The line's height is the largest of its runs' line heights.
            const std::size_t lineStart = static_cast<std::size_t>(line->start_index);
            const std::size_t lineEnd = lineStart + static_cast<std::size_t>(line->length);
            geo.text = text.substr(lineStart, lineEnd - lineStart);
            for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
                const bool onLine = paragraph.runs.size() == 1
                    || (runStart[r] < lineEnd && runEnd(r) > lineStart)
                    || (lineStart == lineEnd && runStart[r] == lineStart);
                if (onLine) {
                    const TextRun& run = paragraph.runs[r];
                    geo.lineHeight = std::max(geo.lineHeight, run.lineHeightPercent / 100 * run.size);
                }
            }
            const bool first = geometry.lines.empty();
            baseline = first ? kBlockInset + geo.ascent : baseline + geo.lineHeight;
            geo.baseline = baseline;
            fits = fits && baseline <= lastBaseline + 1e-9;
            geo.shown = fits;

            // Pango rounds a centred line's offset to a whole unit when the line's width
            // happens to be whole; the middle of the line is put at the middle exactly.
            const double centring = centred
                ? (geometry.lineLength - fromPango(logical.width)) / 2 - fromPango(logical.x)
                : 0;
            const double originU = kBlockInset + fromPango(logical.x - ownLogical.x) + centring;
            geo.logicalLeft = kBlockInset + fromPango(logical.x) + centring;
            geo.logicalRight = geo.logicalLeft + fromPango(logical.width);
            geo.inkLeft = kBlockInset + fromPango(ink.x) + centring;
            geo.inkRight = geo.inkLeft + fromPango(ink.width);

            double u = originU;
            for (GSList* node = line->runs; node; node = node->next) {
                auto* item = static_cast<PangoGlyphItem*>(node->data);
                GlyphRunGeometry runGeo;
                const std::size_t r = runAt(static_cast<std::size_t>(item->item->offset));
                runGeo.paragraph = paragraphIndex;
                runGeo.run = static_cast<int>(r);
                if (PangoFont* font = item->item->analysis.font) {
                    PangoFontDescription* description = pango_font_describe(font);
                    if (const char* family = pango_font_description_get_family(description))
                        runGeo.faceFamily = family;
                    pango_font_description_free(description);
                }
                runGeo.face = faceForFaceFamily(runGeo.faceFamily);
                runGeo.isRightToLeft = (item->item->analysis.level % 2) == 1;
                for (int g = 0; g < item->glyphs->num_glyphs; ++g) {
                    const PangoGlyph glyph = item->glyphs->glyphs[g].glyph;
                    runGeo.glyphs.push_back(glyph);
                    // HarfBuzz gives glyph 0 (.notdef) for a character the face lacks;
                    // Pango marks some of them with the unknown flag instead.
                    if (glyph == 0 || (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                        runGeo.hasMissingGlyphs = true;
                        const int byte = item->item->offset + item->glyphs->log_clusters[g];
                        runGeo.missingCharacters.push_back(
                            g_utf8_get_char(text.data() + std::min<std::size_t>(static_cast<std::size_t>(byte), text.size())));
                    }
                }
                const double width = fromPango(pango_glyph_string_get_width(item->glyphs));
                runGeo.left = u;
                runGeo.right = u + width;
                u += width;

                const TextRun& run = paragraph.runs[r];
                if (geo.shown && run.highlight) {
                    PangoRectangle runLogical;
                    pango_glyph_string_extents(item->glyphs, item->item->analysis.font, nullptr, &runLogical);
                    laid.highlights_.push_back({ Rect { runGeo.left, baseline + fromPango(runLogical.y), width,
                                                        fromPango(runLogical.height) },
                                                 *run.highlight, run.highlightOpacity });
                }
                geo.runs.push_back(std::move(runGeo));
            }

            if (geo.shown) {
                ++geometry.shownLineCount;
                inkRects_.push_back(Rect { geo.inkLeft, baseline + fromPango(ink.y - pangoBaseline), geo.inkRight - geo.inkLeft,
                                           fromPango(ink.height) });
            } else {
                geometry.isCutByHeight = true;
            }
            geometry.lines.push_back(std::move(geo));
            laid.drawings_.push_back({ line, originU });
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }

    PangoContext* context_;
    double mainSizeAdjust_;
    std::vector<Rect> inkRects_;   // scratch: ink of the shown lines of the block being laid out
};

}  // namespace

std::unique_ptr<TextEngine> createPangoEngine(const Faces& faces)
{
    return createPangoEngine(faces, faceForRunFamily(kMainFamily)->sizeAdjust);
}

std::unique_ptr<TextEngine> createPangoEngine(const Faces& faces, double mainSizeAdjust)
{
    return std::make_unique<PangoEngine>(faces, mainSizeAdjust);
}

}  // namespace amud::text
