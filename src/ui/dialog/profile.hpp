// The player's card: portrait, level, record and bonuses, and the way to the avatars, settings and achievements.
#pragma once

#include "src/ui/dialog/codeBackdrop.hpp"
#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Picture;

class ProfileDialog : public Dialog {
public:
    Ref<Picture> picture;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void applicationResume() override;

private:
    void addMenu();
    void listValues();

    /// The avatar at the show.
    std::pair<std::string, Dir> imgOld;
    Ref<CodeBackdrop> code;
    Ref<Group> values;
    Ref<RoundButton> btnAchievements;
};

} // namespace vemdrel
