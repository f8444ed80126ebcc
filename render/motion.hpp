// SPDX-License-Identifier: MIT
// An animated clip's motion: keyframes over the clip's own frames for the
// top-level groups of its drawing, read from a KEY.motion file. Each property
// of a layer has its own timeline, made of the keys that name it; between two
// such keys it moves from the earlier value to the later with the later key's
// easing, and before the first or after the last it keeps that key's value.
// A property no key names stays at rest.
#pragma once

#include "app/geometry.hpp"
#include "base/diagnostic.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace amud::art {

enum class Ease { Linear, In, Out, InOut, Step };

// Where a layer stands on one frame: offset, uniform scale about the anchor,
// opacity and an optional clip rectangle, all in the drawing's local units.
struct LayerPose {
    double x = 0;
    double y = 0;
    double scale = 1;
    double opacity = 1;
    std::optional<Rect> clip;

    bool isAtRest() const { return x == 0 && y == 0 && scale == 1 && opacity == 1 && !clip; }
};

struct MotionKey {
    int frame = 1;
    int line = 0;
    Ease ease = Ease::Linear;
    std::optional<double> x, y, scale, opacity;
    std::optional<Rect> clip;
};

struct MotionLayer {
    std::string id;
    Point anchor;
    int line = 0;
    std::vector<MotionKey> keys;  // in increasing frame order

    LayerPose poseAt(int frame) const;
};

// The eased share (0 to 1) of the way from one key to the next.
double ease(Ease ease, double t);

class Motion {
public:
    // Reads a motion file; fileName only labels the diagnostics. What the faulty
    // lines leave of it is kept, so the check can still compare its layers with the
    // drawing; only a motion without faults moves anything.
    static Result<Motion> parse(std::string_view text, std::string_view fileName);

    const std::vector<MotionLayer>& layers() const { return layers_; }
    const MotionLayer* layer(std::string_view id) const;
    // The last frame any key names (0 for an empty motion).
    int lastFrame() const;

private:
    std::vector<MotionLayer> layers_;
};

}  // namespace amud::art
