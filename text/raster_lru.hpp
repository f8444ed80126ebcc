// SPDX-License-Identifier: MIT
// The rasters a cache keeps, most recently used first, with the pixel memory they
// hold. It owns each raster's cairo surface and destroys it when the raster is
// evicted or cleared; when to evict is the owning cache's rule (the text blocks'
// cache: a count and a byte budget, keeping the newest; the drawings' cache: a byte
// budget, keeping what the current paint has used, which it marks in lastUse).
// Raster is any record with a `cairo_surface_t* surface` (null when nothing is
// drawn) and a `bytes()` of its pixel memory.
#pragma once

#include <cairo.h>

#include <cassert>
#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace amud::text {

template <typename Key, typename Raster>
class RasterLru {
public:
    struct Entry {
        Key key;
        Raster raster;
        std::size_t lastUse = 0;   // the owner's mark of when it was last used
    };

    RasterLru() = default;
    ~RasterLru() { clear(); }
    RasterLru(const RasterLru&) = delete;
    RasterLru& operator=(const RasterLru&) = delete;

    // The entry under key, made the most recently used; null when there is none.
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
        entries_.push_front(Entry { key, std::move(raster) });
        index_.emplace(std::move(key), entries_.begin());
        return entries_.front();
    }

    const Entry& oldest() const { return entries_.back(); }

    // Drops the entry under key, if there is one.
    void erase(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return;
        bytes_ -= found->second->raster.bytes();
        if (found->second->raster.surface)
            cairo_surface_destroy(found->second->raster.surface);
        entries_.erase(found->second);
        index_.erase(found);
    }

    void evictOldest()
    {
        Entry& oldest = entries_.back();
        bytes_ -= oldest.raster.bytes();
        if (oldest.raster.surface)
            cairo_surface_destroy(oldest.raster.surface);
        index_.erase(oldest.key);
        entries_.pop_back();
    }

    void clear()
    {
        for (Entry& entry : entries_)
            if (entry.raster.surface)
                cairo_surface_destroy(entry.raster.surface);
        entries_.clear();
        index_.clear();
        bytes_ = 0;
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }   // pixel memory of every kept raster

private:
    std::list<Entry> entries_;   // most recently used first
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
};

}  // namespace amud::text
