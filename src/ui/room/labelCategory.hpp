// The tag that names a question's category.
#pragma once

#include "lib/uiEx.hpp"

namespace vemdrel {

class CategoryTag : public Group {
public:
    CategoryTag();

    void setText(const std::string& text);

private:
    Ref<Shape> bg;
    Ref<Text> label;
};

} // namespace vemdrel
