// A player record in brief, with the button that chooses it.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

struct User;

class RecordCard : public Group {
public:
    struct Options {
        Color color;
        std::string buttonText;
        Action onRelease;
    };

    explicit RecordCard(const Options& options);

    /// Comes in from beyond the edge on the side of `restX`.
    void slideIn(const User& record, double restX);

private:
    Ref<Text> labelLv, labelGold, labelGem, labelPlay;
};

} // namespace vemdrel
