/*
 * Keeps one process-wide table from a run-time type to two functions, one listing the type's
 * properties and one listing a given value's. registerType fills it; lookups copy an entry out and
 * call the matching function, and the key-path variants then drop the names from that list.
 */
#include "TevoKit/Sources/Logging/KeyPathReflection/Reflection.hpp"

#include <unordered_map>

#include "Platform/Base/Mutex.hpp"

namespace TevoKit {

namespace {

struct Forms {
    std::function<Reflection::AnyNamed()> type;
    std::function<Reflection::AnyNamed(const std::any&)> value;
};

// Types register while libraries load, from any of them; lookups may come from any thread.
struct Registry {
    Base::Mutex mutex;
    std::unordered_map<std::type_index, Forms> forms ORVANE_GUARDED_BY(mutex);

    // Returns a copy, so the lock is released before a form runs and a later registration cannot
    // disturb it.
    std::optional<Forms> find(std::type_index type) {
        Base::MutexLock lock(mutex);
        auto found = forms.find(type);
        if (found == forms.end()) return std::nullopt;
        return found->second;
    }
};

// Built on the first call, so registering from a static initializer works whatever the
// initialization order.
Registry& registry() {
    static auto* shared = new Registry;  // never destroyed: libraries may still register while others unload
    return *shared;
}

}  // namespace

void Reflection::registerType(std::type_index type, std::function<AnyNamed()> typeForm,
                              std::function<AnyNamed(const std::any&)> valueForm) {
    auto& shared = registry();
    Base::MutexLock lock(shared.mutex);
    // Registering a type again replaces both of its forms.
    shared.forms.insert_or_assign(type, Forms{std::move(typeForm), std::move(valueForm)});
}

Reflection::AnyNamed Reflection::allNamedKeyPaths(const std::any& value) {
    // An empty any reports void as its type; it gets the empty list without a lookup.
    if (!value.has_value()) return {};
    auto forms = registry().find(value.type());
    return forms ? forms->value(value) : AnyNamed{};
}

Reflection::AnyNamed Reflection::allNamedKeyPathsForUnderlyingTypeOf(std::type_index type) {
    auto forms = registry().find(type);
    return forms ? forms->type() : AnyNamed{};
}

std::vector<Core::AnyKeyPath> Reflection::allKeyPaths(const std::any& value) {
    return keyPaths(allNamedKeyPaths(value));
}

std::vector<Core::AnyKeyPath> Reflection::allKeyPathsForUnderlyingTypeOf(std::type_index type) {
    return keyPaths(allNamedKeyPathsForUnderlyingTypeOf(type));
}

}  // namespace TevoKit
