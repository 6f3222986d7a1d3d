#pragma once

#include <concepts>
#include <memory>

namespace SiltraKit {

// A cell that draws a value of its Configuration type; the cell-model defaults call configure(with:)
// with the model itself on every dequeue.
template <class C>
class Configurable {
public:
    using Configuration = C;
    virtual ~Configurable() = default;
    virtual void configure(const std::shared_ptr<C>& with) = 0;
};

template <class Cell>
concept ConfigurableCell = requires {
    typename Cell::Configuration;
}
&&std::derived_from<Cell, Configurable<typename Cell::Configuration>>;

}  // namespace SiltraKit
