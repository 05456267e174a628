// The speech bubble beside a portrait.
#pragma once

#include "engine/timer.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

class ChatBubble : public Group {
public:
    /// The side of the speaker.
    enum class Style { left, right };

    struct Options {
        Style style = Style::left;
        std::optional<double> fontSize;
    };

    explicit ChatBubble(const Options& options);

    /// Pops up, and fades after five seconds unless it is sticky.
    void show(const std::string& line, bool sticky = false);
    void hide() { isVisible = false; }

private:
    Ref<Text> text;
    Timer handleShow;
};

} // namespace vemdrel
