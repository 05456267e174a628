// The small vocabulary types that every layer shares: handles, callbacks and optional options.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vemdrel {

template <class T>
using Ref = std::shared_ptr<T>;

using Action = std::function<void()>;

/// A parameter that takes a handle or a plain pointer alike. It owns nothing and is never stored.
template <class T>
class Borrowed {
public:
    Borrowed() = default;
    Borrowed(T* object) : object(object) {}
    template <std::derived_from<T> U>
    Borrowed(const Ref<U>& handle) : object(handle.get()) {}

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

private:
    T* object = nullptr;
};

/// An optional that can be written as a list of numbers: `.anchor = {0, 0.5}`, `.bg = {0, 0, 0, 150}`.
template <class T>
struct Option : std::optional<T> {
    using std::optional<T>::optional;
    Option(const std::optional<T>& other) : std::optional<T>(other) {}
    template <std::convertible_to<double>... Rest>
    Option(double first, double second, Rest... rest)
        : std::optional<T>(T{first, second, static_cast<double>(rest)...}) {}
};

} // namespace vemdrel
