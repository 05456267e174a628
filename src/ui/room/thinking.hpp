// The little face that ponders beside the rival until it has answered.
#pragma once

#include "engine/timer.hpp"
#include "lib/uiEx.hpp"

#include <span>

namespace vemdrel {

class ThinkingIcon : public Group {
public:
    ThinkingIcon();

    void start();
    void stop();

private:
    void advance();
    void showImg(int number);
    void finalize() override { stop(); }

    /// What is left of the present sequence.
    std::span<const int> frames;
    Timer handleLoop;
};

} // namespace vemdrel
