/*
 * Helpers for getting from a model to a cell: registeredCell registers on first use and lets the
 * model dequeue, while configuredCell dequeues a typed cell and fills it from the model. A model
 * of the wrong type or an index outside the data is treated as a fatal error.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Configurable.hpp"
#include "SiltraKit/Sources/Siltra/Reusable/Reusable.hpp"

namespace SiltraKit::detail {

// A typed cell configured with the model, which must be the cell's Configuration.
template <ConfigurableCell Cell, class View>
std::shared_ptr<Cell> configuredCell(View& view, const Foundation::IndexPath& at, Foundation::NSObject& model,
                                     const std::string& modelTypeName) {
    using Configuration = typename Cell::Configuration;
    auto cell = dequeue<Cell>(view, at);
    // The model must already be owned by a shared_ptr for shared_from_this to work. The cast gives
    // null unless the model is a Configuration or derives from it.
    auto configuration = std::dynamic_pointer_cast<Configuration>(model.shared_from_this());
    if (!configuration) {
        Base::fatalError("Incorrect configuration: expected type '" + Base::typeName<Configuration>() +
                         "', got type: '" + modelTypeName + "'");
    }
    cell->configure(configuration);
    return cell;
}

// The model's cell, its class registered with the view the first time its reuse identifier shows.
template <class Model, class View>
auto registeredCell(std::set<std::string>& registered, Model& model, View& view, const Foundation::IndexPath& at) {
    auto identifier = model.reuseIdentifier();
    // The set must belong to one view: shared between two, it would skip registration with the
    // second. Models with equal identifiers share the first one's registration.
    if (!registered.contains(identifier)) {
        model.register_(view);
        // Recorded only after registering, so an exception there leaves the identifier to be tried
        // again.
        registered.insert(identifier);
    }
    return model.dequeue(view, at);
}

[[noreturn]] inline void indexPathOutsideData(const Foundation::IndexPath& at) {
    // Section 1, row 4 is reported as "(1, 4)".
    Base::fatalError("Index path (" + std::to_string(at.section) + ", " + std::to_string(at.row) +
                     ") is outside the data");
}

}  // namespace SiltraKit::detail
