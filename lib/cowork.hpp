// Cooperative tasks: straight-line code that takes one step a frame and suspends itself at waits.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"
#include "engine/signal.hpp"

namespace vemdrel {

class StackPool;

/// How the operation of an awaitable service ended.
enum ResultCode { ERROR = -1, SUCCESS = 0 };

/// Names a task so that it can be cancelled. Dropping it cancels nothing.
class Task {
public:
    Task() = default;
    /// Started, and neither ended nor cancelled.
    bool isActive() const;

private:
    friend class Cowork;
    struct State;
    std::weak_ptr<State> state;
};

class Cowork {
public:
    Cowork();
    ~Cowork();

    Task run(Action body);
    /// Suspends the running task for a frame, and then for as long as `isWaiting` holds.
    void wait(const std::function<bool()>& isWaiting);
    /// Unlike `_CANCEL` it never suspends the caller, so it suits destructors.
    void cancel(const Task& task);
    /// Unwinds every task now. Not for use inside one.
    void clear();

    /// A task counts until the frame after its end.
    int total() const { return static_cast<int>(tasks.size()); }
    bool isInsideTask() const { return running != nullptr; }

private:
    void stepAll();
    void step(Task::State& task);

    std::unique_ptr<StackPool> stacks;
    std::vector<Ref<Task::State>> tasks;
    Task::State* running = nullptr;
    Subscription frames;
};

inline constinit Service<Cowork> _CO;

/// The first step comes with the next frame. A task outlives the scene that started it unless it is cancelled.
Task _SYNC(Action body);

/// The task's wait never returns: its stack is unwound, so never wait inside `catch` or around `catch (...)`.
/// Called inside a task, this also suspends the caller for one frame.
void _CANCEL(const Task& task);

/// One frame. Every form that has to suspend throws outside a task.
void _WAIT();
/// At least one frame, even for 0.
void _WAIT(double ms);
/// WHILE the function answers true, asking once a frame. Returns at once if it does not.
void _WAIT(const std::function<bool()>& isWaiting);

template <class T>
concept Awaitable = requires(const T& service) {
    static_cast<bool>(service.isWaiting);
};

template <Awaitable T>
void _WAIT(const T& service) {
    _WAIT([&service] { return static_cast<bool>(service.isWaiting); });
}

/// A handle, a pointer or a well-known name. An empty one is not waited for.
template <class Handle>
requires Awaitable<std::remove_cvref_t<decltype(*std::declval<Handle>())>>
void _WAIT(Handle handle) {
    if (handle) _WAIT(*handle);
}

} // namespace vemdrel
