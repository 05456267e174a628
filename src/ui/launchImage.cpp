#include "src/ui/launchImage.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/layout.hpp"
#include "lib/kelvoEx/set.hpp"

namespace vemdrel {

void showLaunchImage() {
    const auto picture = std::make_shared<Shape>(_MW, _MH);
    set(picture, {.parent = engine->screen.stage, .x = _CX, .y = _CY, .image = "img/launch.jpg"});
    // Removal drops the listener, and the name with it.
    picture->removed.connect([naming = std::make_shared<Service<Shape>::Binding>(_LAUNCH_IMG, *picture)] {});
}

void removeLaunchImage() {
    if (_LAUNCH_IMG) _LAUNCH_IMG->removeSelf();
}

} // namespace vemdrel
