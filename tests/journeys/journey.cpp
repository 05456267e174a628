#include "journey.hpp"

namespace vemdrel {

testing::AssertionResult Journey::sees(const std::string& text) {
    return testing::AssertionResult(shows(text)) << "\"" << top() << "\" shows " << dumpJson(texts());
}

void Journey::TearDown() {
    if (!isRunning() || HasFailure()) return;
    resume();
    // A journey may end in the middle of a transition, or at an alert whose button would give the lock back.
    waitFor("the input lock to be given back", [this] { return locks() == 0 || handset().controls.alert(); });
    quit();
}

} // namespace vemdrel
