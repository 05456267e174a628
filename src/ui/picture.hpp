// A player's portrait in its frame, with the name beneath.
#pragma once

#include "lib/ui/_SHADOW_LABEL.hpp"

namespace vemdrel {

class Picture : public Group {
public:
    Picture();

    /// A picture that does not load gives the first avatar.
    void setImg(const std::string& path = {}, Dir dir = Dir::res);
    void setName(const std::string& text);
    /// Mirrors the picture, for good.
    void flipImg() { pic->xScale = -1; }
    /// Lasts until the next `setImg`; "" clears it.
    void setFillEffect(const std::string& filter) { pic->effect = {filter}; }

private:
    Ref<Shape> pic;
    Ref<ShadowLabel> name;
};

} // namespace vemdrel
