/*
 * Collects the texts a player could read by walking a display tree depth first. On the way down,
 * opacity is multiplied and the clip rectangle shrinks, and a branch ends as soon as it is hidden
 * or too faint. Texts are added in child order, which gives callers the topmost last.
 */
#include "tests/drive/visibleTexts.hpp"

#include "engine/engine.hpp"
#include "engine/text.hpp"

namespace vemdrel {

namespace {

constexpr double kFaintest = 0.01;

Bounds intersection(const Bounds& a, const Bounds& b) {
    // Rectangles that do not meet give a maximum below the minimum, so their negative size fails
    // the check in read.
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

struct Reader {
    const TextFilter& filter;
    std::vector<VisibleText> found;

    // Opacity and clip are passed by value, so what one child narrows does not reach its siblings.
    void visit(const DisplayObject& object, double alpha, Bounds clip) {
        alpha *= object.alpha;
        if (!object.isVisible || alpha < kFaintest) return;
        if (const auto* group = dynamic_cast<const Group*>(&object)) {
            if (dynamic_cast<const Container*>(group)) clip = intersection(clip, group->contentBounds());
            for (const auto& child : group->children()) visit(*child, alpha, clip);
        } else if (const auto* lettering = dynamic_cast<const Lettering*>(&object)) {
            if (alpha * lettering->color().a >= kFaintest) read(*lettering, clip);
        }
    }

    void read(const Lettering& lettering, const Bounds& clip) {
        if (lettering.text().empty() || (filter && !filter(lettering.text()))) return;
        const Bounds shown = intersection(lettering.contentBounds(), clip);
        if (shown.width() >= 1 && shown.height() >= 1)
            found.push_back({lettering.text(), shown.center() - engine->screen.size * 0.5});
    }
};

} // namespace

std::vector<VisibleText> visibleTexts(const Group& tree, const TextFilter& filter) {
    // The reader keeps a reference to the filter, which is enough because it lives no longer than
    // this call.
    Reader reader{filter};
    reader.visit(tree, 1, Bounds::around(engine->screen.size, {0, 0}));
    return std::move(reader.found);
}

} // namespace vemdrel
