// SPDX-License-Identifier: MIT
// The rasters a cache keeps, most recently used first, with the memory they hold.
// It owns each raster's cairo surface and destroys it when the raster is evicted
// or cleared; when to evict is the owning cache's rule (the text blocks' cache: a
// count and a byte budget, keeping the newest; the drawings' cache: a byte budget,
// keeping what the current paint has used, which it marks in lastUse).
//
// A raster that the latest paint did not use can be packed: its pixels kept as
// runs of one repeated pixel and spans of pixels as they are, which flat vector
// art makes twenty to a hundred times smaller (a full-screen ground of 6 MB at a
// dense phone's scale packs into less than 0.3 MB) and lettering, mostly the
// transparent pixels around its strokes, three to six times. One that does not
// pack to half its size stays as it is. Unpacking gives back the very same
// pixels, at about the cost of writing them once into new memory; while a
// look-ahead aims, a page made ahead and packed is first painted straight from
// its words (see paintPacked) and unpacked in idle time after. The packed pixels
// stay beside the unpacked ones, so that once the screen no longer shows the
// raster its surface can go at once, at no cost. Raster is any record with a
// `cairo_surface_t* surface` (null when nothing is drawn) and a `bytes()` of its
// pixel memory.
#pragma once

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <iterator>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace amud::text {

// A surface's pixels, row by row, as words: a count n and then, when n's top bit
// is clear, one pixel that repeats n times, or, when it is set, n & ~topBit
// pixels as they are. Runs and spans do not cross rows, so the surface unpacked
// may have another stride.
struct PackedPixels {
    static constexpr std::uint32_t spanBit = 0x80000000u;

    std::vector<std::uint32_t> words;
    cairo_format_t format = CAIRO_FORMAT_ARGB32;
    int width = 0, height = 0;

    std::size_t bytes() const { return words.capacity() * sizeof(std::uint32_t); }
};

// Runs shorter than this stay in the span around them: a run costs two words,
// and filling short runs one at a time unpacks slower than copying them.
inline constexpr int shortestPackedRun = 4;

// The words of a 32-bit image surface; false, with nothing kept, as soon as they
// would pass maximumBytes (so a raster that packs poorly costs no large vector).
inline bool packPixels(cairo_surface_t* surface, PackedPixels& packed, std::size_t maximumBytes = SIZE_MAX)
{
    cairo_surface_flush(surface);
    packed.format = cairo_image_surface_get_format(surface);
    packed.width = cairo_image_surface_get_width(surface);
    packed.height = cairo_image_surface_get_height(surface);
    packed.words.clear();
    const std::size_t maximumWords = maximumBytes / sizeof(std::uint32_t);
    // Reserved pages cost no memory until they are written.
    packed.words.reserve(std::min(maximumWords, static_cast<std::size_t>(packed.width + 2) * packed.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < packed.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        std::size_t span = SIZE_MAX;   // the index of the open span's count
        for (int x = 0; x < packed.width;) {
            int run = 1;
            while (x + run < packed.width && row[x + run] == row[x])
                ++run;
            if (run >= shortestPackedRun) {
                packed.words.push_back(static_cast<std::uint32_t>(run));
                packed.words.push_back(row[x]);
                span = SIZE_MAX;
            } else {
                if (span == SIZE_MAX) {
                    span = packed.words.size();
                    packed.words.push_back(PackedPixels::spanBit);
                }
                packed.words[span] += static_cast<std::uint32_t>(run);
                packed.words.insert(packed.words.end(), run, row[x]);
            }
            x += run;
            if (packed.words.size() > maximumWords) {
                std::vector<std::uint32_t>().swap(packed.words);   // and its reserved pages
                return false;
            }
        }
    }
    packed.words.shrink_to_fit();
    return true;
}

// Writes out one row of packed pixels, reading its words from word on.
inline void unpackRow(const std::uint32_t*& word, std::uint32_t* out, int width)
{
    for (int x = 0; x < width;) {
        const std::uint32_t count = *word++;
        if (count & PackedPixels::spanBit) {
            const std::uint32_t length = count & ~PackedPixels::spanBit;
            std::memcpy(out + x, word, length * sizeof(std::uint32_t));
            word += length;
            x += static_cast<int>(length);
        } else {
            const std::uint32_t value = *word++;
            if (value == 0)
                std::memset(out + x, 0, count * sizeof(std::uint32_t));
            else
                std::fill(out + x, out + x + count, value);
            x += static_cast<int>(count);
        }
    }
}

// Passes over one row of packed pixels without writing it.
inline void skipRow(const std::uint32_t*& word, int width)
{
    for (int x = 0; x < width;) {
        const std::uint32_t count = *word++;
        const std::uint32_t length = count & ~PackedPixels::spanBit;
        word += (count & PackedPixels::spanBit) ? length : 1;
        x += static_cast<int>(length);
    }
}

// Writes the pixels [from, to) of one row of packed pixels to out (out[0] is the
// row's pixel from), reading its words from word on, and leaves word at the next row.
inline void unpackRowPart(const std::uint32_t*& word, std::uint32_t* out, int width, int from, int to)
{
    for (int x = 0; x < width;) {
        const std::uint32_t count = *word++;
        const bool span = count & PackedPixels::spanBit;
        const int length = static_cast<int>(count & ~PackedPixels::spanBit);
        const int left = std::max(x, from), right = std::min(x + length, to);
        if (left < right) {
            if (span)
                std::memcpy(out + (left - from), word + (left - x), static_cast<std::size_t>(right - left) * 4);
            else
                std::fill(out + (left - from), out + (right - from), *word);
        }
        word += span ? length : 1;
        x += length;
    }
}

// The device pixels [left, right) × [top, bottom) of cr's image target that a
// width × height image with its top-left pixel at (x, y) lands on within cr's
// clip, for code that writes them itself; false where only cairo can honour the
// clip (not one rectangle of whole pixels) or the target's device offset.
struct ClippedPixels {
    int left = 0, top = 0, right = 0, bottom = 0;
};
inline bool clippedPixels(cairo_t* cr, int x, int y, int width, int height, ClippedPixels& within)
{
    cairo_surface_t* target = cairo_get_target(cr);
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    const bool oneRectangle = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1;
    const cairo_rectangle_t clip = oneRectangle ? clips->rectangles[0] : cairo_rectangle_t {};
    cairo_rectangle_list_destroy(clips);
    auto whole = [](double v) { return v == std::floor(v); };
    if (!oneRectangle || offsetX != 0 || offsetY != 0 || !whole(clip.x) || !whole(clip.y) || !whole(clip.width)
        || !whole(clip.height))
        return false;
    within.left = std::max({static_cast<int>(clip.x), x, 0});
    within.right = std::min({static_cast<int>(clip.x + clip.width), x + width, cairo_image_surface_get_width(target)});
    within.top = std::max({static_cast<int>(clip.y), y, 0});
    within.bottom =
        std::min({static_cast<int>(clip.y + clip.height), y + height, cairo_image_surface_get_height(target)});
    return true;
}

// Where opaque packed pixels painted by OVER at full alpha, pixel for pixel, land on
// an opaque image target as the very pixels they hold (cairo copies them as they
// are), they are written straight into the target, and only within its clip: a
// ground that stays packed on the screen then costs an animated frame what copying
// its damaged part would. False, having painted nothing, where that does not hold
// (a group pushed, another operator or format, a clip that is not one rectangle).
inline bool writePackedInPlace(cairo_t* cr, const PackedPixels& packed, int x, int y, double alpha)
{
    cairo_surface_t* target = cairo_get_target(cr);
    if (alpha < 1 || packed.format != CAIRO_FORMAT_RGB24 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER
        || cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(target) != CAIRO_FORMAT_RGB24)
        return false;
    ClippedPixels within;
    if (!clippedPixels(cr, x, y, packed.width, packed.height, within))
        return false;
    const auto [left, top, right, bottom] = within;
    if (left >= right || top >= bottom)
        return true;
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const std::uint32_t* word = packed.words.data();
    for (int row = 0; row < top - y; ++row)
        skipRow(word, packed.width);
    for (int row = top; row < bottom; ++row) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(row) * stride) + left;
        unpackRowPart(word, out, packed.width, left - x, right - x);
    }
    cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
    return true;
}

// A new surface with the packed pixels; null when cairo cannot make one.
inline cairo_surface_t* unpackPixels(const PackedPixels& packed)
{
    cairo_surface_t* surface = cairo_image_surface_create(packed.format, packed.width, packed.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint32_t* word = packed.words.data();
    for (int y = 0; y < packed.height; ++y)
        unpackRow(word, reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride), packed.width);
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Paints packed pixels onto cr, whose matrix is the identity, with their top-left
// pixel at whole device pixel (x, y), as a surface of them set there as the source
// would paint (by OVER, with alpha below 1 as cairo_paint_with_alpha): band by
// band through a scratch of a few rows kept from paint to paint, and only the
// rows and columns within cr's clip (a reveal's narrow strip unpacks no more).
// Each pixel is composited on its own, so the bands make the very same pixels;
// and no new memory is written, which costs a page fault for every 4 KiB: a
// full-stage ground of 6 MB at a dense phone's scale unpacks into new memory in
// about 4 ms and paints from here in well under one.
inline void paintPacked(cairo_t* cr, const PackedPixels& packed, int x, int y, double alpha = 1)
{
    constexpr std::size_t bandBytes = 256 * 1024;
    static std::vector<std::uint32_t> scratch;   // rasters are painted on one thread
    if (packed.width <= 0 || packed.height <= 0 || writePackedInPlace(cr, packed, x, y, alpha))
        return;
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const int first = std::clamp(static_cast<int>(std::floor(clipTop)) - y, 0, packed.height);
    const int end = std::clamp(static_cast<int>(std::ceil(clipBottom)) - y, first, packed.height);
    const int from = std::clamp(static_cast<int>(std::floor(clipLeft)) - x, 0, packed.width);
    const int to = std::clamp(static_cast<int>(std::ceil(clipRight)) - x, from, packed.width);
    const int stride = cairo_format_stride_for_width(packed.format, to - from);
    if (end <= first || to <= from || stride <= 0)
        return;
    const int bandRows = std::clamp(static_cast<int>(bandBytes / static_cast<std::size_t>(stride)), 1, packed.height);
    const std::size_t rowPixels = static_cast<std::size_t>(stride) / 4;
    if (scratch.size() < rowPixels * bandRows)
        scratch.resize(rowPixels * bandRows);
    cairo_save(cr);
    const std::uint32_t* word = packed.words.data();
    for (int row = 0; row < first; ++row)
        skipRow(word, packed.width);
    for (int top = first; top < end; top += bandRows) {
        const int rows = std::min(bandRows, end - top);
        for (int row = 0; row < rows; ++row)
            unpackRowPart(word, scratch.data() + rowPixels * row, packed.width, from, to);
        cairo_surface_t* band = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(scratch.data()),
                                                                    packed.format, to - from, rows, stride);
        cairo_set_source_surface(cr, band, x + from, y + top);
        if (alpha < 1)
            cairo_paint_with_alpha(cr, alpha);
        else
            cairo_paint(cr);
        // Let go of the band before its pixels are written over.
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        cairo_surface_destroy(band);
    }
    cairo_restore(cr);
}

// A surface over memory of its own that is mapped but never written, so that it
// costs no page faults and holds no resident memory (from malloc, memory the heap
// reuses would be cleared, and so written); an image cairo allocates where that
// cannot be mapped.
inline cairo_surface_t* unwrittenSurface(cairo_format_t format, int width, int height)
{
    const int stride = cairo_format_stride_for_width(format, width);
    const std::size_t bytes = stride > 0 && height > 0 ? static_cast<std::size_t>(stride) * height : 0;
    void* pixels = bytes > 0 ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                             : MAP_FAILED;
    if (pixels == MAP_FAILED)
        return cairo_image_surface_create(format, width, height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, width, height, stride);
    struct Mapping {
        void* pixels;
        std::size_t bytes;
    };
    static const cairo_user_data_key_t key {};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS
        || cairo_surface_set_user_data(surface, &key, new Mapping {pixels, bytes}, [](void* mapping) {
               const auto* held = static_cast<Mapping*>(mapping);
               munmap(held->pixels, held->bytes);
               delete held;
           }) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        munmap(pixels, bytes);
        return cairo_image_surface_create(format, width, height);
    }
    return surface;
}

// A surface of the packed pixels' size and format whose pixels are never read: it
// stands for them where only their place and size matter (a paint survey). The
// latest few are kept: a survey of every frame would otherwise map and unmap a
// full-stage ground's 6 MB each time, which took a third of a survey's time.
inline cairo_surface_t* packedStandIn(const PackedPixels& packed)
{
    struct StandIns {
        struct Kept {
            cairo_format_t format;
            int width, height;
            cairo_surface_t* surface;
        };
        std::vector<Kept> kept;   // the most recently used last
        ~StandIns()
        {
            for (const Kept& standIn : kept)
                cairo_surface_destroy(standIn.surface);
        }
    };
    constexpr std::size_t mostKept = 8;
    static StandIns standIns;   // surveys run on one thread
    std::vector<StandIns::Kept>& kept = standIns.kept;
    const auto found = std::find_if(kept.begin(), kept.end(), [&packed](const StandIns::Kept& standIn) {
        return standIn.format == packed.format && standIn.width == packed.width && standIn.height == packed.height;
    });
    if (found != kept.end()) {
        std::rotate(found, found + 1, kept.end());
        return cairo_surface_reference(kept.back().surface);
    }
    cairo_surface_t* surface = unwrittenSurface(packed.format, packed.width, packed.height);
    if (kept.size() == mostKept) {
        cairo_surface_destroy(kept.front().surface);
        kept.erase(kept.begin());
    }
    kept.push_back({packed.format, packed.width, packed.height, surface});
    return cairo_surface_reference(surface);
}

template <typename Key, typename Raster>
class RasterLru {
public:
    struct Entry {
        Key key;
        Raster raster;
        std::size_t lastUse = 0;     // the last epoch that used it
        std::size_t lastPaint = 0;   // the last paint that used it
        // Once packed, the pixels packed; they stay while the entry is unpacked
        // again, so that its surface can go at once when the screen stops showing it.
        PackedPixels packed;
        bool packsPoorly = false;    // tried: runs would not save enough

        bool isPacked() const { return !raster.surface && !packed.words.empty(); }
        std::size_t bytes() const { return raster.bytes() + packed.bytes(); }
    };

    RasterLru() = default;
    ~RasterLru() { clear(); }
    RasterLru(const RasterLru&) = delete;
    RasterLru& operator=(const RasterLru&) = delete;

    // The entry under key, made the most recently used; null when there is none.
    // It may be packed: unpack it before drawing it.
    Entry* find(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &*found->second;
    }

    // Keeps raster under key (which is not kept yet) as the most recently used.
    Entry& add(Key key, Raster raster)
    {
        assert(index_.find(key) == index_.end());
        bytes_ += raster.bytes();
        entries_.push_front(Entry { key, std::move(raster), 0, 0, PackedPixels {}, false });
        index_.emplace(std::move(key), entries_.begin());
        return entries_.front();
    }

    // Gives a packed entry its surface back, the same pixels it had.
    void unpack(Entry& entry)
    {
        if (!entry.isPacked())
            return;
        cairo_surface_t* surface = unpackPixels(entry.packed);
        if (!surface)
            return;
        entry.raster.surface = surface;
        bytes_ += entry.raster.bytes();
        ++surfacesBesidePacked_;
    }

    // For a paint: the entry's packed pixels, when a look-ahead aims and the paint
    // can draw them as they are (see paintPacked); the entry then stays packed until
    // unpackOnePainted, in idle time, gives it its surface back. Otherwise null,
    // and a packed entry is unpacked now.
    const PackedPixels* packedForPaint(Entry& entry, bool canPaintPacked)
    {
        if (entry.isPacked() && aiming_ && canPaintPacked) {
            drewPacked_ = true;
            return &entry.packed;
        }
        unpack(entry);
        return nullptr;
    }

    // Unpacks one entry that the latest paint drew while it was packed, but for
    // opaque ones that pack so well that painting them from their words costs no
    // more than copying their pixels (they are written straight into the window,
    // and long runs fill as fast as a copy): those stay packed on the screen too,
    // a full-stage ground in 0.3 MB instead of 6 MB.
    // False when none is left.
    bool unpackOnePainted()
    {
        if (drewPacked_) {
            for (Entry& entry : entries_) {
                if (entry.isPacked() && entry.lastPaint == paint_ && !staysPacked(entry.packed)) {
                    unpack(entry);
                    if (!entry.isPacked())
                        return true;
                }
            }
        }
        drewPacked_ = false;
        return false;
    }
    // Whether the latest paint drew a packed entry that is packed still.
    bool drewPacked() const { return drewPacked_; }

    // Starts a paint: entries used from now on are marked with it, and with a new
    // epoch unless a look-ahead aims (then the epoch runs until its next aim).
    void beginPaint()
    {
        ++paint_;
        drewPacked_ = false;
        if (!aiming_)
            ++epoch_;
    }
    // A look-ahead aims: what is used from now on, by paints or ahead, shares one
    // epoch until its next aim.
    void beginAim()
    {
        aiming_ = true;
        ++epoch_;
    }
    bool aiming() const { return aiming_; }
    std::size_t epoch() const { return epoch_; }   // 0 until the first paint or aim

    // Marks an entry used in the current epoch, or painted by the current paint.
    void markUsed(Entry& entry) const { entry.lastUse = epoch_; }
    void markPainted(Entry& entry) const { entry.lastPaint = paint_; }

    // Packs one entry, the least recently used, that the latest paint did not use
    // and that is worth packing; false when there is none left.
    bool packOneUnpainted()
    {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Entry& entry = *it;
            if (entry.packsPoorly || !entry.raster.surface || entry.lastPaint == paint_)
                continue;
            if (entry.packed.words.empty()) {
                const std::size_t before = entry.raster.bytes();
                if (before < minimumPackedBytes || !packPixels(entry.raster.surface, entry.packed, before / minimumPackRatio)) {
                    entry.packsPoorly = true;
                    continue;
                }
                bytes_ += entry.packed.bytes();
                ++surfacesBesidePacked_;
            }
            dropSurface(entry);
            return true;
        }
        return false;
    }

    // Lets go, at once, of the surfaces of the entries packed before that the
    // latest paint did not use: the screen has moved on from them, and their
    // packed pixels give them back when they show again. Packing what was never
    // packed is left to packOneUnpainted, in time that no frame waits for. Entries
    // holding both are what the latest paints drew, near the front, so the walk
    // ends once it has seen every one of them.
    void dropUnpaintedSurfaces()
    {
        std::size_t left = surfacesBesidePacked_;
        for (auto it = entries_.begin(); it != entries_.end() && left > 0; ++it) {
            if (!holdsBoth(*it))
                continue;
            --left;
            if (it->lastPaint != paint_)
                dropSurface(*it);
        }
    }

    const Entry& oldest() const { return entries_.back(); }

    // Drops the entry under key, if there is one.
    void erase(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return;
        remove(found->second);
    }

    // Evicts, oldest first, the entries the current epoch has not used until the
    // bytes of the others hold within budget, passing over the kept most recently
    // used entries that spareable holds for (their bytes are left out of the count).
    template <typename Spareable>
    void evictOldestUnused(std::size_t budget, std::size_t kept, Spareable spareable)
    {
        std::vector<const Entry*> spared;
        std::size_t sparedBytes = 0;
        for (auto it = entries_.begin(); it != entries_.end() && spared.size() < kept; ++it) {
            if (spareable(*it)) {
                spared.push_back(&*it);
                sparedBytes += it->bytes();
            }
        }
        auto it = entries_.end();
        while (it != entries_.begin() && bytes_ - sparedBytes > budget) {
            --it;
            if (it->lastUse == epoch_)
                break;
            if (std::find(spared.begin(), spared.end(), &*it) != spared.end())
                continue;
            it = remove(it);
        }
    }

    // Packed small and opaque: painted as it is, never unpacked.
    static bool isPackedToStay(const Entry& entry) { return entry.isPacked() && staysPacked(entry.packed); }

    void evictOldest()
    {
        remove(std::prev(entries_.end()));
    }

    // Whether the predicate holds for some entry.
    template <typename Predicate>
    bool anyOf(Predicate holds) const
    {
        return std::any_of(entries_.begin(), entries_.end(), holds);
    }

    // Evicts every entry whose key the predicate holds for.
    template <typename Predicate>
    void evictIf(Predicate matches)
    {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!matches(it->key)) {
                ++it;
                continue;
            }
            it = remove(it);
        }
    }

    void clear()
    {
        for (Entry& entry : entries_)
            if (entry.raster.surface)
                cairo_surface_destroy(entry.raster.surface);
        entries_.clear();
        index_.clear();
        bytes_ = 0;
        surfacesBesidePacked_ = 0;
    }

    std::size_t size() const { return entries_.size(); }
    // How many entries hold their surface beside their packed pixels.
    std::size_t surfacesBesidePacked() const { return surfacesBesidePacked_; }
    std::size_t bytes() const { return bytes_; }   // memory of every kept raster, packed or not

private:
    static bool staysPacked(const PackedPixels& packed)
    {
        const auto unpacked = static_cast<std::size_t>(cairo_format_stride_for_width(packed.format, packed.width)) *
                              static_cast<std::size_t>(std::max(packed.height, 0));
        return packed.format == CAIRO_FORMAT_RGB24 && packed.bytes() * minimumStayPackedRatio <= unpacked;
    }

    // Smaller rasters are not worth the bookkeeping, nor is saving less than half.
    static constexpr std::size_t minimumPackedBytes = 16 * 1024;
    static constexpr std::size_t minimumPackRatio = 2;
    static constexpr std::size_t minimumStayPackedRatio = 16;

    static bool holdsBoth(const Entry& entry) { return entry.raster.surface && !entry.packed.words.empty(); }

    void dropSurface(Entry& entry)
    {
        if (holdsBoth(entry))
            --surfacesBesidePacked_;
        bytes_ -= entry.raster.bytes();
        cairo_surface_destroy(entry.raster.surface);
        entry.raster.surface = nullptr;
    }

    // Takes the entry out of the store; returns the one after it.
    typename std::list<Entry>::iterator remove(typename std::list<Entry>::iterator entry)
    {
        bytes_ -= entry->bytes();
        if (holdsBoth(*entry))
            --surfacesBesidePacked_;
        if (entry->raster.surface)
            cairo_surface_destroy(entry->raster.surface);
        index_.erase(entry->key);
        return entries_.erase(entry);
    }

    std::list<Entry> entries_;   // most recently used first
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t surfacesBesidePacked_ = 0;   // entries that holdsBoth
    std::size_t paint_ = 1;
    std::size_t epoch_ = 0;
    bool aiming_ = false;
    bool drewPacked_ = false;
};

}  // namespace amud::text
