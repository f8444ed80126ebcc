// SPDX-License-Identifier: MIT
// One parsed drawing, cut into the pieces it is composited from. A still
// drawing is one piece; a button's drawing is one piece per state group; a
// drawing with motion is its moving layers, each a piece of its own, and the
// runs of still content between them, so that compositing the pieces in order
// keeps the document's stacking. librsvg parses each file once; the pieces
// keep their handles and are rasterised by the raster cache.
#pragma once

#include "app/button.hpp"
#include "app/geometry.hpp"
#include "render/art_files.hpp"
#include "render/motion.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _RsvgHandle RsvgHandle;

namespace amud::art {

// Owns a reference to a librsvg handle.
class SvgHandle {
public:
    SvgHandle() = default;
    explicit SvgHandle(RsvgHandle* handle) : handle_(handle) {}
    ~SvgHandle();
    SvgHandle(SvgHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    SvgHandle& operator=(SvgHandle&& other) noexcept;
    SvgHandle(const SvgHandle&) = delete;
    SvgHandle& operator=(const SvgHandle&) = delete;

    RsvgHandle* get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    RsvgHandle* handle_ = nullptr;
};

struct DrawingPiece {
    enum class Role { Still, Layer, State };
    Role role = Role::Still;
    std::string layerId;               // the element drawn; empty: the whole of `handle`
    RsvgHandle* handle = nullptr;      // borrowed from the drawing
    const MotionLayer* motion = nullptr;  // Layer: its keys, if it has any
    ButtonState state = ButtonState::Up;  // State: which
    Rect ink;                          // local units, within the viewBox
};

class Drawing {
public:
    // Parses the file (and its KEY.motion, if the files have one); fails when
    // librsvg cannot read it. isButton asks for one piece per state group.
    static Result<std::unique_ptr<Drawing>> create(const ArtFile& file, const ArtFiles& files, bool isButton);

    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing();

    const std::string& fileName() const { return fileName_; }
    // Tells drawings apart within a run: never the same for two drawings, also when
    // one is let go and another is parsed where it stood.
    std::uint64_t serial() const { return serial_; }
    // Local units: the origin is the object's position.
    Rect viewBox() const { return viewBox_; }
    const std::vector<DrawingPiece>& pieces() const { return pieces_; }
    const Motion* motion() const { return motion_ ? &*motion_ : nullptr; }
    bool hasStates() const { return hasStates_; }

private:
    Drawing() = default;

    std::string fileName_;
    std::uint64_t serial_ = 0;
    Rect viewBox_;
    std::vector<SvgHandle> handles_;  // the file's, then one per still run that needs its own
    std::vector<DrawingPiece> pieces_;
    std::optional<Motion> motion_;
    bool hasStates_ = false;
};

// The local units of a drawing's viewBox attribute ("0 0 440 470").
std::optional<Rect> parseViewBox(std::string_view text);

}  // namespace amud::art
