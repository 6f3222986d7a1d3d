#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Picks, per call, which of the client's global behaviours take part. Types match exactly (a subclass of a
// named type is another type), instances by identity, and no selection removes duplicates.
//
//   client->perform(operation, APIBehavioursStrategy::exclude<HTTPLoggingBehaviour>(), deliverOn, complete);
struct TEVOKIT_API APIBehavioursStrategy {
    using Behaviours = std::vector<std::shared_ptr<APIBehaviour>>;
    using Include = std::function<Behaviours(const Behaviours& global)>;

    Include include;

    explicit APIBehavioursStrategy(Include include) : include(std::move(include)) {}

    // The global list unchanged.
    static APIBehavioursStrategy all();
    // No behaviour.
    static APIBehavioursStrategy none();
    // The global behaviours whose exact dynamic type is one of these, in the global order.
    static APIBehavioursStrategy only(std::vector<std::type_index> types);
    template <class... Types>
    static APIBehavioursStrategy only() {
        return only(std::vector<std::type_index>{typeid(Types)...});
    }
    // Exactly these, in their order; the global list is ignored.
    static APIBehavioursStrategy only(Behaviours behaviours);
    // The global behaviours whose exact dynamic type is none of these, in the global order.
    static APIBehavioursStrategy exclude(std::vector<std::type_index> types);
    template <class... Types>
    static APIBehavioursStrategy exclude() {
        return exclude(std::vector<std::type_index>{typeid(Types)...});
    }
    // The global behaviours that are none of these very instances.
    static APIBehavioursStrategy exclude(Behaviours behaviours);
    static APIBehavioursStrategy appending(Behaviours behaviours);
    static APIBehavioursStrategy prepending(Behaviours behaviours);
};

}  // namespace TevoKit
