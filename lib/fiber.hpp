// A function with a stack of its own, which can stop in the middle and go on later.
#pragma once

#include "engine/handle.hpp"

#include <boost/context/fiber.hpp>

#include <vector>

namespace vemdrel {

/// Stacks that end in a guard page. Mapping one takes system calls, so each is used again.
class StackPool {
public:
    StackPool() = default;
    StackPool(const StackPool&) = delete;
    StackPool& operator=(const StackPool&) = delete;
    ~StackPool();

    boost::context::stack_context take();
    void giveBack(const boost::context::stack_context& stack) { spare.push_back(stack); }

private:
    std::vector<boost::context::stack_context> spare;
};

/// Must be run to its end before it is destroyed, and its body must not throw.
class Fiber {
public:
    Fiber(StackPool& pool, Action body);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it suspends or ends.
    void resume();
    /// From inside the body: returns to whoever resumed it.
    void suspend();
    bool hasEnded() const { return !inside; }

private:
    struct Extent {
        const void* bottom = nullptr;
        std::size_t size = 0;
    };

    Extent ownStack, callerStack;
    boost::context::fiber inside, outside;
};

} // namespace vemdrel
