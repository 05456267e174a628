// A tile that follows one job of the worker with a bar and the time left, and pulses when there is something to take.
#pragma once

#include "lib/ui/_PROGRESS.hpp"
#include "lib/worker.hpp"
#include "src/ui/home/tile.hpp"

namespace vemdrel {

class JobTile : public Tile {
public:
    void stopAnimation() override { hideAlert(); }

protected:
    JobTile(const std::string& jobId, Options options);

    /// Its origin is the tile's bottom-left corner.
    Ref<Group> footer;
    Ref<Progress> progress;
    Ref<BitmapText> labelTime;

    /// The worker's two events, which only reach a tile that is seen. `startAnimation` has to catch up.
    virtual void onProgress(const Job& job) = 0;
    virtual void onFinished(const Job& job) = 0;

    void showProgress(double amount, double limit, double secondsLeft);
    /// Leaves an alert that already runs in its rhythm.
    void setAlert(bool isOn);

    void resize(Vec2 size) override;
    void finalize() override;

private:
    Subscription follow(const std::string& jobId, JobEvent::Name name, void (JobTile::*handler)(const Job&));

    Subscription progressEvents, finishedEvents;
};

} // namespace vemdrel
