#pragma once

#include <functional>

namespace Core {

// An endless sequence whose every element is made anew by value.
template <class T>
struct RepeatingSequence {
    std::function<T()> value;

    struct Iterator {
        std::function<T()> value;
        // Never runs out.
        T next() { return value(); }
    };

    Iterator makeIterator() const { return Iterator{value}; }
};

}  // namespace Core
