/*
 * Ties a tile to one job of the worker. The constructor subscribes to the job's progress and
 * finished events, and follow() hands them to the subclass's onProgress() and onFinished(), which
 * draw through showProgress() and setAlert(). finalize() ends both subscriptions.
 */
#include "src/ui/home/jobTile.hpp"

namespace vemdrel {

JobTile::JobTile(const std::string& jobId, Options options)
    : Tile(std::move(options)), progressEvents(follow(jobId, JobEvent::Name::progress, &JobTile::onProgress)),
      finishedEvents(follow(jobId, JobEvent::Name::finished, &JobTile::onFinished)) {
    footer = _GROUP({.parent = append});
    progress = _PROGRESS({.width = 40, .height = 6, .color = "#fb0"}, {.parent = footer, .x = 29, .y = -12});
    labelTime = _BITMAP_LABEL({.text = "--:--:--", .font = "droid", .fontSize = 14},
                              {.parent = footer, .x = 55, .y = -12, .anchor = {0, 0.5}});
}

Subscription JobTile::follow(const std::string& jobId, JobEvent::Name name, void (JobTile::*handler)(const Job&)) {
    // The member pointer is called virtually, so the base can subscribe here and still reach the
    // subclass's override. Events that come while the parent is hidden are dropped, not queued.
    return worker->addListener(jobId, name, guard([this, handler](const JobEvent& event) {
                                   if (parent() && parent()->isVisible) (this->*handler)(event.job);
                               }));
}

void JobTile::showProgress(double amount, double limit, double secondsLeft) {
    progress->setValue(amount, limit, true);
    labelTime->setText(formatTimeLeft(secondsLeft));
}

void JobTile::setAlert(bool isOn) {
    if (isOn != isAlert()) isOn ? showAlert() : hideAlert();
}

void JobTile::resize(Vec2 size) {
    Tile::resize(size);
    // The footer's children have negative y, so they keep their distance from the lower edge: at a
    // height of 140 the bar sits at 128.
    footer->y = size.y;
}

void JobTile::finalize() {
    Tile::finalize();
    progressEvents.cancel();
    finishedEvents.cancel();
}

} // namespace vemdrel
