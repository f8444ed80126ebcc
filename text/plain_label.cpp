// SPDX-License-Identifier: MIT
// Plain labels share one Pango context over the embedded faces; each call builds a
// small layout of one line and draws that line at its baseline.
#include "text/plain_label.hpp"

#include <string>

#include <pango/pangocairo.h>

#include "text/faces.hpp"
#include "text/text_block.hpp"

namespace amud::text {

namespace {

PangoContext* labelContext()
{
    // Made on the first call and kept for the rest of the process; callers borrow it and must not
    // unref it.
    static PangoContext* const context = Faces::embedded().createContext();
    return context;
}

// A one-line layout of utf8 in the main face; the caller unrefs it.
PangoLayout* makeLabelLayout(std::string_view utf8, double size)
{
    PangoLayout* layout = pango_layout_new(labelContext());
    // With auto direction off, the context's left-to-right base direction holds even when the text
    // begins with Arabic letters.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, std::string(faceForRunFamily(kMainFamily)->faceFamily).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in user units, not points; the face's sizeAdjust, which text blocks
    // multiply in, is not applied here.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    return layout;
}

}  // namespace

void drawPlainLabel(cairo_t* cr, std::string_view utf8, double x, double y, double size,
                    std::uint32_t rgb, double alpha, PlainAlign align)
{
    if (utf8.empty() || size <= 0)
        return;
    PangoLayout* layout = makeLabelLayout(utf8, size);
    // The layout owns this line, so it is unreferenced only after the drawing.
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    const double left = static_cast<double>(logical.x) / PANGO_SCALE;
    // Taking off the logical left edge puts that edge, not the line's origin, at x. With x = 100,
    // left = 0 and width = 40, start is 100 for Left, 80 for Center and 60 for Right.
    double start = x - left;
    if (align == PlainAlign::Center) start -= width / 2;
    else if (align == PlainAlign::Right) start -= width;

    cairo_save(cr);
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
    cairo_move_to(cr, start, y);
    pango_cairo_show_layout_line(cr, line);
    cairo_restore(cr);
    g_object_unref(layout);
}

double plainLabelWidth(std::string_view utf8, double size)
{
    if (utf8.empty() || size <= 0)
        return 0;
    PangoLayout* layout = makeLabelLayout(utf8, size);
    PangoRectangle logical;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &logical);
    g_object_unref(layout);
    // The extents were copied into logical, so they outlive the layout.
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

}  // namespace amud::text
