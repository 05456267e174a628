// A bar that grows to the right inside a frame.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class Progress : public Group {
public:
    static constexpr Color kGround{0, 0, 0, 150};

    struct Options {
        double width = 0;
        double height = 0;
        Color bg = kGround;
        Color color;
        double border = 1;
        Color borderColor = "#aaa";
        /// Between the frame and the bar, on every side.
        double padding = 2;
        double speed = 500;
    };

    explicit Progress(const Options& options);

    const double widthMax;
    /// Milliseconds for the bar to reach a new value.
    const double speed;
    Ref<Shape> bar;

    /// A value above `max` runs out of the frame.
    void setValue(double value, double max = 100, bool instant = false);
};

inline Ref<Progress> _PROGRESS(const Progress::Options& options, const SetOptions& placement = {}) {
    return _UI<Progress>(options, placement);
}

} // namespace vemdrel
