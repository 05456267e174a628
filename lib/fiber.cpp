/*
 * Runs a function on a stack borrowed from a pool and switches between it and its caller. `inside`
 * holds the suspended body and `outside` the suspended caller; a switch consumes one and refills
 * the other. The pool must outlive its fibers, since a finished one hands its stack back.
 */
#include "lib/fiber.hpp"

#include <boost/context/protected_fixedsize_stack.hpp>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace vemdrel {
namespace {

namespace context = boost::context;

constexpr std::size_t kStackSize = std::size_t{512} * 1024;

// AddressSanitizer has to be told of each change of stack, or it takes the next exception for a wild jump.
#ifdef __SANITIZE_ADDRESS__
constexpr auto startSwitch = __sanitizer_start_switch_fiber;
constexpr auto finishSwitch = __sanitizer_finish_switch_fiber;
constexpr auto unpoison = __asan_unpoison_memory_region;
#else
void startSwitch(void**, const void*, std::size_t) {}
void finishSwitch(void*, const void**, std::size_t*) {}
void unpoison(const void*, std::size_t) {}
#endif

// `sp` is the high end, as stacks grow downwards; the guard page lies below the address returned.
const void* bottomOf(const context::stack_context& stack) { return static_cast<char*>(stack.sp) - kStackSize; }

struct BorrowedStack {
    StackPool* pool;
    context::stack_context stack;

    context::stack_context allocate() const { return stack; }
    void deallocate(const context::stack_context&) const noexcept {
        unpoison(bottomOf(stack), kStackSize);
        pool->giveBack(stack);
    }
};

} // namespace

StackPool::~StackPool() {
    for (auto& stack : spare) context::protected_fixedsize_stack(kStackSize).deallocate(stack);
}

context::stack_context StackPool::take() {
    if (spare.empty()) giveBack(context::protected_fixedsize_stack(kStackSize).allocate());
    const auto stack = spare.back();
    spare.pop_back();
    unpoison(bottomOf(stack), kStackSize);
    return stack;
}

Fiber::Fiber(StackPool& pool, Action body) {
    const auto stack = pool.take();
    ownStack = {bottomOf(stack), kStackSize};
    // The lambda keeps `this`, so a Fiber must stay at its address.
    inside = {std::allocator_arg, BorrowedStack{&pool, stack}, [this, body = std::move(body)](context::fiber&& caller) {
                  finishSwitch(nullptr, &callerStack.bottom, &callerStack.size);
                  outside = std::move(caller);
                  body();
                  // The null first argument tells AddressSanitizer that this stack is finished and
                  // its fake frames can go.
                  startSwitch(nullptr, callerStack.bottom, callerStack.size);
                  return std::move(outside);
              }};
}

void Fiber::resume() {
    void* frames = nullptr;
    startSwitch(&frames, ownStack.bottom, ownStack.size);
    // `inside` is empty while the body runs and stays empty once it has ended, so `hasEnded` means
    // something only between resumes.
    inside = std::move(inside).resume();
    finishSwitch(frames, nullptr, nullptr);
}

void Fiber::suspend() {
    void* frames = nullptr;
    startSwitch(&frames, callerStack.bottom, callerStack.size);
    outside = std::move(outside).resume();
    // Recorded afresh, because the next resume may come from another stack.
    finishSwitch(frames, &callerStack.bottom, &callerStack.size);
}

} // namespace vemdrel
