/*
 * Completes the new record first, then hands its jobs to worker.
 */
#include "src/match/rules.hpp"

namespace vemdrel {

Rules::Rules() {
    setupUserData();
    worker->load(user->jobs);
}

Rules::~Rules() { worker->unload(); }

} // namespace vemdrel
