// Well-known names for the process-wide services. A name owns nothing: it is bound while its service lives.
#pragma once

#include <cassert>
#include <utility>

namespace vemdrel {

/// The name itself, declared beside its service: `inline constinit Service<Storyboard> storyboard;`.
template <class T>
class Service {
public:
    /// Binds the name for as long as it lives.
    class Binding {
    public:
        Binding(Service& name, T& service) : name(name) {
            assert(!name.instance && "one at a time");
            name.instance = &service;
        }
        ~Binding() { name.instance = nullptr; }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        Service& name;
    };

    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(instance && "the service is not running");
        return *instance;
    }
    explicit operator bool() const { return instance != nullptr; }

private:
    T* instance = nullptr;
};

/// A service together with the binding of its name, as a member of its owner: `Provided<Worker> jobs{worker};`.
template <class T>
class Provided {
public:
    template <class... Args>
    explicit Provided(Service<T>& name, Args&&... args)
        : service(std::forward<Args>(args)...), binding(name, service) {}

    T* operator->() { return &service; }
    T& operator*() { return service; }

private:
    T service;
    typename Service<T>::Binding binding;
};

} // namespace vemdrel
