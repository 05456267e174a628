// The owner of the framework's services.
#pragma once

#include "engine/audio.hpp"
#include "lib/cowork.hpp"
#include "lib/fileSystem.hpp"
#include "lib/frameworkSettings.hpp"
#include "lib/http.hpp"
#include "lib/i18n.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/sound.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "lib/storyboardEx.hpp"
#include "lib/worker.hpp"

namespace vemdrel {

/// `engine` and `phone` must outlive it.
class Framework {
public:
    explicit Framework(FrameworkSettings chosen);
    ~Framework();

    /// Unwinds every task and drops every request, timer, tween and display object. Call it before any service that
    /// those may use dies.
    void shutDown();

private:
    Provided<FrameworkSettings> settings;
    Provided<Generator> chance;
    Provided<FileSystem> files{fileSystem};
    Provided<SystemSettings> system{_SYSTEM};
    Provided<I18n> translation{i18n};
    Provided<Audio> mixer;
    Provided<Sounds> soundCache{sounds};
    Provided<Http> client{http};
    Provided<Worker> jobs{worker};
    Provided<Cowork> tasks{_CO};
    Provided<Storyboard> scenes{storyboard};
    Provided<InputLock> lock{inputLock};
    Subscription errors;
};

} // namespace vemdrel
