// A skill in the skill list: what its next level does, and what that costs.
#pragma once

#include "src/data/_TRAINING.hpp"
#include "src/ui/list/bannerRow.hpp"
#include "src/ui/price.hpp"

namespace vemdrel {

class SkillRow : public BannerRow {
public:
    struct Options {
        Skill skill;
    };
    /// A fresh row is open, but keeps its veil until `reveal`.
    enum class State { open, fresh, teaser, hidden };

    explicit SkillRow(Options options);

    const Skill skill;

    void show(State state);
    /// Trades the veil for a flash of a second and a half.
    void reveal();
    bool isPressable() const override { return !isLock && !max; }

private:
    void addBand(const std::string& font);
    void showOffer();

    /// Every level has been learned.
    bool max = false;
    Ref<ShadowLabel> labelName, labelDesc;
    Ref<Group> cost;
    Ref<Price> gold, gem, time;
    Ref<Text> limit;
};

} // namespace vemdrel
