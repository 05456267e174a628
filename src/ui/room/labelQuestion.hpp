// A question's text: centred when it fits one line, wrapped and left-aligned when it does not.
#pragma once

#include "lib/ui/_SHADOW_LABEL.hpp"

namespace vemdrel {

class QuestionLabel : public Group {
public:
    QuestionLabel();

    /// Tidies the punctuation, and picks a size for the length.
    void setText(const std::string& question);

private:
    const double realWidth = _W - 100;
    Ref<ShadowLabel> label;
};

} // namespace vemdrel
