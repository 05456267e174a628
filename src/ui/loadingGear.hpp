// The gear that turns while a scene waits for a server.
#pragma once

#include "engine/timer.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

class LoadingGear : public Group {
public:
    struct Options {
        double fadeTime = 200;
    };

    explicit LoadingGear(const Options& options);

    void show();
    void hide();
    /// Gone at once, whatever it was doing.
    void reset();

private:
    void finalize() override { handleWorking.cancel(); }

    double fadeTime;
    Ref<Image> gear;
    Timer handleWorking;
};

} // namespace vemdrel
