// Random draws that come out the same with every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vemdrel::server {

class Chance {
public:
    explicit Chance(std::uint32_t seed) : generator(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(generator() % (high - low + 1)); }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[between(0, last)]);
    }

private:
    std::mt19937 generator;
};

/// Deals its cards in a shuffled order, round and round, so none comes again before all the others have.
template <class T>
class Deck {
public:
    Deck() = default;
    Deck(std::vector<T> unshuffled, Chance& chance) : cards(std::move(unshuffled)) { chance.shuffle(cards); }

    std::size_t size() const { return cards.size(); }
    const T& deal() { return cards[dealt++ % cards.size()]; }

private:
    std::vector<T> cards;
    std::size_t dealt = 0;
};

} // namespace vemdrel::server
