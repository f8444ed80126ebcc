// SPDX-License-Identifier: MIT
// A drawing of its own on an anonymous object, turned about the centre of its
// bounds by an angle the app computes (the road companion's qibla arrow). It has
// no name, so no path lists it; its drawing is found by the name it is given.
#pragma once

#include "app/display_object.hpp"

#include <string>

namespace amud {

class TurnedDrawing final : public DisplayObject {
public:
    TurnedDrawing(std::string drawingName, Rect bounds) : DisplayObject("", "", bounds), drawingName_(std::move(drawingName)) {}

    const std::string& drawingName() const { return drawingName_; }
    // Degrees clockwise; 0 draws the drawing as it is.
    double turnDegrees() const { return turnDegrees_; }
    void setTurnDegrees(double degrees)
    {
        if (degrees == turnDegrees_)
            return;
        turnDegrees_ = degrees;
        markChanged();
    }

private:
    std::string drawingName_;
    double turnDegrees_ = 0;
};

}  // namespace amud
