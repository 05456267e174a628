// A bare engine with a screen of 100 by 100 units.
#pragma once

#include "engine/engine.hpp"
#include "engine/shape.hpp"

#include <gmock/gmock.h>

namespace vemdrel {

// A fresh engine for each test, whose time moves on only when the test runs frames. The stage
// refers into the engine, so the engine must be declared first.
class EngineTest : public testing::Test {
protected:
    Engine own{Engine::findResources(), {100, 100}};
    Group& stage = *own.screen.stage;

    // Positions are centres: a box of 100 by 100 at {50, 50} fills the screen.
    static Ref<Shape> box(Group& parent, Vec2 position, Vec2 size, Color color = {}) {
        auto shape = parent.add(std::make_shared<Shape>(size.x, size.y));
        shape->setPosition(position.x, position.y);
        shape->fillColor = color;
        return shape;
    }

    static Ref<Container> clipper(Group& parent, Vec2 position, Vec2 size) {
        auto container = parent.add(std::make_shared<Container>(size.x, size.y));
        container->setPosition(position.x, position.y);
        return container;
    }

    /// In frames of 10 ms.
    void run(int ms) {
        // A remainder costs a whole frame, so run(25) advances by 30 ms.
        for (int gone = 0; gone < ms; gone += 10) own.frame(10);
    }
};

} // namespace vemdrel
