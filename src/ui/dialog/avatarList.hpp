// The picker of the player's portrait.
#pragma once

#include "src/ui/dialog/listCard.hpp"

namespace vemdrel {

struct Avatar;

class AvatarListDialog : public ListCard {
public:
    void createScene() override;
    void enterScene() override;

private:
    void addTile(const Avatar& avatar);
    void choose(const std::string& pic);
};

} // namespace vemdrel
