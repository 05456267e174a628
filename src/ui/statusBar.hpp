// The strip across the top of the hub scenes: level, experience, gold and gems. It follows every save of the player.
#pragma once

#include "engine/service.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

class StatusBar : public Group {
public:
    struct Spending {
        double gold = 0;
        double gem = 0;
        double delay = 400;
    };

    StatusBar();

    void show();
    void hide(bool instant = false);
    /// Unless instant, the counters count their way to the new amounts.
    void update(bool instant = false);
    /// Lets the amounts spent fall from their counters.
    void dropIcon(const Spending& amounts);

private:
    struct Counter {
        double target = 0;
        double shown = 0;
        Ref<Group> box;
        Ref<BitmapText> text;
        /// From the text's left end to the box's right edge.
        double room = 0;
    };

    void buildLevel();
    Counter buildCounter(double x, double width, const std::string& icon, const SetOptions& iconPlacement,
                         double textX);
    void countTo(Counter& counter, double amount, bool instant);
    void finalize() override { naming.reset(); }

    Ref<BitmapText> level;
    Ref<Shape> expBar;
    Counter gold, gem;
    Subscription saves;
    std::optional<Service<StatusBar>::Binding> naming;
};

/// Names the bar from `createStatusBar` on.
inline constinit Service<StatusBar> _STATUSBAR;

/// Builds the bar, hidden, in the "hud" layer, unless it exists.
void createStatusBar();

/// A counter's next value on its way to `target`: long strides first, single steps last.
double countStep(double shown, double target);

} // namespace vemdrel
