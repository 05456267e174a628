/*
 * Runs tasks as fibers that take turns on the engine's frame event. `run` only queues a task;
 * `stepAll` resumes it frame by frame, and `wait` suspends it from within. Cancelling sets a flag,
 * and the task's wait then throws, so that its locals are destroyed on its own stack.
 */
#include "lib/cowork.hpp"

#include "engine/engine.hpp"
#include "lib/fiber.hpp"
#include "lib/frameworkSettings.hpp"

#include <stdexcept>

namespace vemdrel {
namespace {

/// Thrown from a cancelled task's wait. Not a std::exception, so that only the task's entry catches it.
struct Cancelled {};

void runUntilCancelled(const Action& body) {
    try {
        engine->protect(body);
    } catch (const Cancelled&) {
    }
}

} // namespace

struct Task::State {
    Action body;
    /// From the first step on.
    std::optional<Fiber> fiber;
    bool isCancelled = false;

    bool hasEnded() const { return fiber && fiber->hasEnded(); }
};

bool Task::isActive() const {
    const auto task = state.lock();
    // The body is emptied when a task ends, which is how an ended task is told apart.
    return task && task->body && !task->isCancelled;
}

Cowork::Cowork() : stacks(std::make_unique<StackPool>()), frames(engine->enterFrame.subscribe([this] { stepAll(); })) {}

Cowork::~Cowork() { clear(); }

Task Cowork::run(Action body) {
    Task task;
    if (!body) return task;
    task.state = tasks.emplace_back(std::make_shared<Task::State>());
    tasks.back()->body = std::move(body);
    return task;
}

void Cowork::wait(const std::function<bool()>& isWaiting) {
    if (!running) throw std::logic_error("_WAIT outside a task");
    Task::State& task = *running;
    // Suspends before it first asks, so a wait takes at least one frame. A cancelled task throws
    // without asking again.
    do {
        task.fiber->suspend();
        if (task.isCancelled) throw Cancelled{};
    } while (isWaiting());
}

void Cowork::cancel(const Task& task) {
    if (const auto state = task.state.lock()) state->isCancelled = true;
}

void Cowork::clear() {
    assert(!running);
    // Repeats because destructors that run during the unwinding may start further tasks.
    while (!tasks.empty()) {
        for (const auto& task : tasks) task->isCancelled = true;
        stepAll();
    }
}

void Cowork::stepAll() {
    // Walks a copy, since a step may add tasks to the list.
    for (const auto& task : std::vector(tasks)) {
        const bool wasOver = !task->body || task->isCancelled;
        if (task->body) step(*task);
        // A task that ends by itself stays listed until the next pass.
        if (wasOver && !task->body) std::erase(tasks, task);
    }
}

void Cowork::step(Task::State& task) {
    // A task cancelled before its first step gets no fiber, and its body is dropped without
    // running.
    if (!task.fiber && !task.isCancelled) task.fiber.emplace(*stacks, [&task] { runUntilCancelled(task.body); });
    if (task.fiber) {
        running = &task;
        task.fiber->resume();
        running = nullptr;
    }
    // What the body captured goes here, outside any task, where its destructors cannot be suspended.
    if (!task.fiber || task.hasEnded()) std::exchange(task.body, {});
}

Task _SYNC(Action body) { return _CO->run(std::move(body)); }

void _CANCEL(const Task& task) {
    _CO->cancel(task);
    // In a destructor during unwinding there is no wait, because a `Cancelled` thrown there would
    // end the program.
    const bool isUnwinding = std::uncaught_exceptions() > 0;
    if (_CO->isInsideTask() && !isUnwinding) _WAIT();
}

void _WAIT() {
    _CO->wait([] { return false; });
}

void _WAIT(double ms) {
    // Only the given time is divided by the speed: 500 ms at speed 2 ends 251 ms from now.
    _CO->wait([deadline = engine->now() + ms / frameworkSettings->speed + 1] { return engine->now() < deadline; });
}

void _WAIT(const std::function<bool()>& isWaiting) {
    // Takes no frame at all when there is nothing to wait for.
    if (isWaiting()) _CO->wait(isWaiting);
}

} // namespace vemdrel
