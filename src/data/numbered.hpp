// A list counted from 1, as the ids of stages, skills, phrases and tutorial steps are.
#pragma once

#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vemdrel {

template <class T>
class Numbered {
public:
    Numbered() = default;
    Numbered(std::initializer_list<T> items) : items(items) {}

    int size() const { return static_cast<int>(items.size()); }
    bool has(int number) const { return number >= 1 && number <= size(); }

    const T& operator[](int number) const {
        assert(has(number));
        return items[number - 1];
    }
    T& operator[](int number) { return const_cast<T&>(std::as_const(*this)[number]); }

    /// Null when the number names no entry.
    const T* find(int number) const { return has(number) ? &(*this)[number] : nullptr; }

    void append(T item) { items.push_back(std::move(item)); }

    /// Adds blank entries up to `count`. Entries beyond it stay.
    void fillTo(int count) {
        if (size() < count) items.resize(count);
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

    bool operator==(const Numbered&) const = default;

private:
    std::vector<T> items;
};

} // namespace vemdrel
