// A city in the stage list: its banner, its rules, its fee and the boss that still guards it.
#pragma once

#include "src/data/_BOSS.hpp"
#include "src/data/_STAGE.hpp"
#include "src/ui/list/bannerRow.hpp"

namespace vemdrel {

class StageRow : public BannerRow {
public:
    struct Options {
        Stage stage;
    };
    /// A stage that was open once stays pressable when the player's wealth falls short of its fee.
    enum class State { open, openButShort, teaser, hidden };

    explicit StageRow(Options options);

    const Stage data;

    void show(State state, bool showsRule);
    /// Null when the stage has none, or once it has been beaten often enough.
    const Boss* guardingBoss() const;
    /// Moves the banner against the scrolling, by how far the row is below the middle of the list.
    void drift(double fromMiddle);

private:
    void addBossBadge();
    void addFeeLine(const std::string& font, double fontSize);

    Ref<Group> groupBoss;
    Ref<DisplayObject> labelRule;
    Ref<Text> labelUnlock, labelGoldNotEnough;
};

} // namespace vemdrel
