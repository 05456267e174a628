// Lists of listeners that may be changed, or destroyed, while they are being called.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vemdrel {

/// Keeps one listener connected. It ends with its owner, so the listener may capture that owner freely.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> isConnected) : isConnected(std::move(isConnected)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        isConnected = std::move(other.isConnected);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto flag = std::exchange(isConnected, {}).lock()) *flag = false;
    }

private:
    std::weak_ptr<bool> isConnected;
};

/// Listeners that return bool answer whether they handled the event; all of them are called either way.
template <class Result, class... Args>
class Listeners {
public:
    using Listener = std::function<Result(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { clear(); }

    /// Listens for as long as the list lives.
    void connect(Listener listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->isConnected; });
        slots.push_back(std::make_shared<Slot>(std::move(listener)));
    }

    [[nodiscard]] Subscription subscribe(Listener listener) {
        connect(std::move(listener));
        return Subscription(std::shared_ptr<bool>(slots.back(), &slots.back()->isConnected));
    }

    void clear() {
        for (const auto& slot : std::exchange(slots, {})) slot->isConnected = false;
    }

    bool empty() const { return slots.empty(); }

    /// A listener added meanwhile waits for the next event; one removed meanwhile is not called.
    Result emit(Args... args) const {
        [[maybe_unused]] bool isHandled = false;
        for (const auto& slot : std::vector(slots)) {
            if (!slot->isConnected) continue;
            if constexpr (std::is_void_v<Result>)
                slot->listener(args...);
            else
                isHandled |= slot->listener(args...);
        }
        if constexpr (!std::is_void_v<Result>) return isHandled;
    }

private:
    struct Slot {
        explicit Slot(Listener listener) : listener(std::move(listener)) {}
        Listener listener;
        bool isConnected = true;
    };
    std::vector<std::shared_ptr<Slot>> slots;
};

template <class... Args>
using Signal = Listeners<void, Args...>;

template <class Event>
using Handlers = Listeners<bool, const Event&>;

} // namespace vemdrel
