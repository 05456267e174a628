/*
 * Keeps the display tree consistent while objects are inserted, moved and removed. A group owns
 * its children through strong handles, and a child points back with a plain pointer; `insert` and
 * `detach` change both together. Drawing goes through the children from first to last, and the
 * search for touches from last to first, so that the topmost is found first.
 */
#include "engine/displayObject.hpp"

#include "engine/render/canvas.hpp"

namespace vemdrel {
namespace {

constinit int liveObjects = 0;

} // namespace

DisplayObject::DisplayObject() { ++liveObjects; }

DisplayObject::~DisplayObject() { --liveObjects; }

int DisplayObject::liveCount() { return liveObjects; }

void DisplayObject::setAnchor(double anchorX, double anchorY) {
    anchorPoint = {std::clamp(anchorX, 0.0, 1.0), std::clamp(anchorY, 0.0, 1.0)};
}

Transform DisplayObject::contentTransform() const {
    return owner ? owner->contentTransform() * transform() : transform();
}

void DisplayObject::toFront() {
    // Names `Group::insert` outright, so a subclass's own `insert` is not run for a mere change of
    // order.
    if (owner) owner->Group::insert(this);
}

void DisplayObject::toBack() {
    if (owner) owner->Group::insert(this, 0);
}

void DisplayObject::removeSelf() {
    if (std::exchange(hasBeenRemoved, true)) return;
    // The parent's handle may be the last one, and `detach` drops it; this one keeps the object
    // alive to the end.
    const auto kept = shared_from_this();
    removeAllChildren();
    finalize();
    removed.emit();
    if (owner) owner->detach(*this);
    touch.clear();
    tap.clear();
    removed.clear();
    life.reset();
}

const Ref<DisplayObject*>& DisplayObject::lifeSign() {
    if (!life && !hasBeenRemoved) life = std::make_shared<DisplayObject*>(this);
    return life;
}

void DisplayObject::collectHits(Vec2 point, std::vector<Ref<DisplayObject>>& hits) {
    const bool takesTouches = !isTouchThrough && (isHitTestable || (isVisible && alpha > 0));
    if (takesTouches && localBounds().contains(point)) hits.push_back(shared_from_this());
}

Group::~Group() {
    // A child held elsewhere outlives the group and must not keep a dangling pointer.
    for (const auto& child : members) child->owner = nullptr;
}

void Group::insert(Borrowed<DisplayObject> child, std::optional<std::size_t> index) {
    if (!child || child->isRemoved()) return;
    if (isRemoved()) return child->removeSelf();
    auto handle = child->shared_from_this();
    // Detached before the index is used, so the index counts without the child: moving A in A, B,
    // C to 2 gives B, C, A.
    if (child->owner) child->owner->detach(*child);
    child->owner = this;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index.value_or(members.size()), members.size()));
    members.insert(members.begin() + place, std::move(handle));
}

void Group::detach(DisplayObject& child) {
    child.owner = nullptr;
    // From the back: that is where new objects are, and where removal starts.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), &child, &Ref<DisplayObject>::get);
    // The base of a reverse iterator lies one past its element, hence the step before `base`.
    members.erase(std::next(found).base());
}

void Group::removeAllChildren() {
    // Works on a copy, since each `removeSelf` takes the child out of `members`.
    for (const auto& child : std::vector(members.rbegin(), members.rend())) child->removeSelf();
}

void Group::setColor(Color color) {
    for (const auto& child : std::vector(members)) child->setColor(color);
}

Bounds Group::localBounds() const {
    if (members.empty()) return {};
    Bounds all = members.front()->boundsInParent();
    for (std::size_t i = 1; i < members.size(); ++i) all = all.united(members[i]->boundsInParent());
    return all;
}

void Group::draw(Canvas& canvas) const {
    for (const auto& child : members) canvas.draw(*child);
}

void Group::collectHits(Vec2 point, std::vector<Ref<DisplayObject>>& hits) {
    if (!isVisible || alpha <= 0) return;
    std::for_each(members.rbegin(), members.rend(),
                  [&](const auto& child) { child->collectHits(child->transform().inverse()(point), hits); });
}

void Container::draw(Canvas& canvas) const {
    if (!canvas.isInView(localBounds())) return;
    const Canvas::Clip clip(canvas, localBounds());
    Group::draw(canvas);
}

void Container::collectHits(Vec2 point, std::vector<Ref<DisplayObject>>& hits) {
    if (localBounds().contains(point)) Group::collectHits(point, hits);
}

} // namespace vemdrel
