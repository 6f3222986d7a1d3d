#include "TevoKit/Sources/Networking/APIBehavioursStrategy.hpp"

#include <algorithm>

namespace TevoKit {

namespace {

using Behaviours = APIBehavioursStrategy::Behaviours;

bool hasTypeIn(const APIBehaviour& behaviour, const std::vector<std::type_index>& types) {
    return std::ranges::find(types, std::type_index(typeid(behaviour))) != types.end();
}

template <class Keep>
Behaviours filtered(const Behaviours& global, Keep&& keep) {
    Behaviours kept;
    std::ranges::copy_if(global, std::back_inserter(kept), keep);
    return kept;
}

Behaviours joined(const Behaviours& first, const Behaviours& second) {
    Behaviours all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

}  // namespace

APIBehavioursStrategy APIBehavioursStrategy::all() {
    return APIBehavioursStrategy([](const Behaviours& global) { return global; });
}

APIBehavioursStrategy APIBehavioursStrategy::none() {
    return APIBehavioursStrategy([](const Behaviours&) { return Behaviours(); });
}

APIBehavioursStrategy APIBehavioursStrategy::only(std::vector<std::type_index> types) {
    return APIBehavioursStrategy([types = std::move(types)](const Behaviours& global) {
        return filtered(global, [&](const auto& behaviour) { return hasTypeIn(*behaviour, types); });
    });
}

APIBehavioursStrategy APIBehavioursStrategy::only(Behaviours behaviours) {
    return APIBehavioursStrategy([behaviours = std::move(behaviours)](const Behaviours&) { return behaviours; });
}

APIBehavioursStrategy APIBehavioursStrategy::exclude(std::vector<std::type_index> types) {
    return APIBehavioursStrategy([types = std::move(types)](const Behaviours& global) {
        return filtered(global, [&](const auto& behaviour) { return !hasTypeIn(*behaviour, types); });
    });
}

APIBehavioursStrategy APIBehavioursStrategy::exclude(Behaviours behaviours) {
    return APIBehavioursStrategy([excluded = std::move(behaviours)](const Behaviours& global) {
        return filtered(
            global, [&](const auto& behaviour) { return std::ranges::find(excluded, behaviour) == excluded.end(); });
    });
}

APIBehavioursStrategy APIBehavioursStrategy::appending(Behaviours behaviours) {
    return APIBehavioursStrategy(
        [behaviours = std::move(behaviours)](const Behaviours& global) { return joined(global, behaviours); });
}

APIBehavioursStrategy APIBehavioursStrategy::prepending(Behaviours behaviours) {
    return APIBehavioursStrategy(
        [behaviours = std::move(behaviours)](const Behaviours& global) { return joined(behaviours, global); });
}

}  // namespace TevoKit
