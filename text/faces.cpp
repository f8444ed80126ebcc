// SPDX-License-Identifier: MIT
// Registers the embedded face bytes with a private, empty fontconfig configuration.
// fontconfig and HarfBuzz (through Pango) open faces by file name, so each face's
// bytes are put into an anonymous in-memory file (memfd) and named by its
// /proc/self/fd path: nothing is written to disk and nothing is left behind.
#include "text/faces.hpp"
#include "text/text_block.hpp"

#include "base/embedded_file.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <mutex>
#include <span>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace amud {

// Font_4.ttf and Font_5.ttf (text/CMakeLists.txt).
std::span<const EmbeddedFile> embeddedFaceFiles();

}  // namespace amud

namespace amud::text {

namespace {

// The main face is wider and taller per em than the face the boxes were drawn for;
// 0.86 is the largest adjustment at which every block of the app fits its box
// (tools/fit_size_adjust finds it).
constexpr double kMainSizeAdjust = 0.86;

// The numeral face is cut from the main face, so it is drawn at the same
// adjustment: its digits stand as tall as the letters around them, and a line
// that holds digits is no taller than one without.
constexpr FaceInfo kFaces[] = {
    { FaceId::Main, "Font_4", kMainFamily, "Scheherazade", "content/faces/Font_4.ttf", kMainSizeAdjust },
    { FaceId::Numeral, "Font_5", kNumeralFamily, "Amud Numerals", "content/faces/Font_5.ttf", kMainSizeAdjust },
};

}  // namespace

std::span<const FaceInfo> embeddedFaces()
{
    return kFaces;
}

const FaceInfo* faceForRunFamily(std::string_view runFamily)
{
    for (const FaceInfo& face : kFaces)
        if (face.runFamily == runFamily) return &face;
    return nullptr;
}

const FaceInfo* faceForFaceFamily(std::string_view faceFamily)
{
    for (const FaceInfo& face : kFaces)
        if (face.faceFamily == faceFamily) return &face;
    return nullptr;
}

const Faces& Faces::embedded()
{
    static const std::unique_ptr<Faces> faces = [] {
        auto made = create();
        assert(made && "the embedded faces could not be registered");
        return made;
    }();
    return *faces;
}

std::unique_ptr<Faces> Faces::create()
{
    std::unique_ptr<Faces> faces(new Faces());
    // FcConfigCreate gives an empty configuration: no config files are read and no
    // font directories scanned, so the system's fonts never enter it.
    faces->config_ = FcConfigCreate();
    if (!faces->config_)
        return nullptr;
    for (const EmbeddedFile& face : embeddedFaceFiles()) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(face.bytes.data());
        if (!faces->registerFace(bytes, bytes + face.bytes.size(), face.name))
            return nullptr;
        // FreeType reads the copy in the in-memory file from now on.
        releaseEmbeddedPages(face.bytes);
    }
    FcConfigSetRescanInterval(faces->config_, 0);
    // Pango's font map runs FcInit() on a thread of its own and waits for it before the
    // first layout; with no current configuration that loads the system's configuration
    // and font caches (hundreds of milliseconds when cold). Making ours current first
    // turns FcInit() into a no-op, and anything else in the process that asks fontconfig
    // (artwork text) also sees only the embedded faces.
    // Only the first set becomes current: later ones (tests, benchmarks) must not take
    // the process's configuration away from the one the app's labels use.
    static std::once_flag madeCurrent;
    bool current = true;
    std::call_once(madeCurrent, [&] { current = FcConfigSetCurrent(faces->config_) == FcTrue; });
    if (!current)
        return nullptr;

    faces->fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!faces->fontMap_)
        return nullptr;
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(faces->fontMap_), faces->config_);
    return faces;
}

bool Faces::registerFace(const unsigned char* begin, const unsigned char* end, std::string_view name)
{
    const std::string fileName(name);
    const int fd = memfd_create(fileName.c_str(), MFD_CLOEXEC);
    if (fd < 0)
        return false;
    faceFiles_.push_back(fd);
    std::size_t size = static_cast<std::size_t>(end - begin);
    for (const unsigned char* p = begin; size > 0;) {
        const ssize_t written = write(fd, p, size);
        if (written <= 0)
            return false;
        p += written;
        size -= static_cast<std::size_t>(written);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    return FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

Faces::~Faces()
{
    if (fontMap_)
        g_object_unref(fontMap_);
    if (config_)
        FcConfigDestroy(config_);
    for (int fd : faceFiles_)
        close(fd);
}

std::vector<std::string> Faces::families() const
{
    // Pango also lists its generic aliases (Sans, Serif, ...), which resolve through
    // this same configuration; the fonts themselves are what fontconfig holds.
    std::vector<std::string> names;
    for (FcSetName set : { FcSetSystem, FcSetApplication }) {
        FcFontSet* fonts = FcConfigGetFonts(config_, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                names.emplace_back(reinterpret_cast<const char*>(family));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

PangoContext* Faces::createContext() const
{
    PangoContext* context = pango_font_map_create_context(fontMap_);
    pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
    pango_context_set_language(context, pango_language_from_string(std::string(kBlockLanguage).c_str()));
    pango_context_set_round_glyph_positions(context, FALSE);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Sizes are absolute (stage units), so the resolution only matters for any
    // point-sized request; fix it so that nothing depends on the host.
    pango_cairo_context_set_resolution(context, 72.0);
    return context;
}

}  // namespace amud::text
