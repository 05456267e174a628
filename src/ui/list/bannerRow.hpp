// A row of the stage list or the skill list: a picture that is grey, and takes no presses, while the row is locked.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

/// Built locked.
class BannerRow : public Group {
public:
    /// Stands for the row while a finger is on it.
    Ref<Shape> cover;

    virtual bool isPressable() const { return !isLock; }
    Vec2 size() const { return frame->localBounds().size(); }

protected:
    BannerRow(const std::string& picture, double height);

    /// The coordinate so many units inside an edge of the picture.
    double left(double inset) const { return inset - size().x / 2; }
    double right(double inset) const { return size().x / 2 - inset; }
    void setLocked(bool isLocked);
    /// Darkens all that the row holds so far, under a padlock at that place.
    void addVeil(Vec2 padlock);
    Ref<Text> addVeilText(const std::string& text, const std::string& font, Vec2 place);

    bool isLock = true;
    Ref<Image> banner;
    Ref<Group> lock;

private:
    Ref<Container> frame;
};

} // namespace vemdrel
