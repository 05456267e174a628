// A portrait in the match, with its speech bubble and the badge that tells how its answer went.
#pragma once

#include "src/ui/chatBubble.hpp"
#include "src/ui/picture.hpp"

namespace vemdrel {

class RoomPortrait : public Picture {
public:
    struct Options {
        ChatBubble::Style side = ChatBubble::Style::left;
    };

    explicit RoomPortrait(const Options& options);

    Ref<ChatBubble> chatBubble;

    void showCorrect() { imgCorrect->isVisible = true; }
    /// With a wince.
    void showWrong();
    void hideBadges() { imgCorrect->isVisible = imgWrong->isVisible = false; }

private:
    Ref<Image> imgWrong, imgCorrect;
};

} // namespace vemdrel
