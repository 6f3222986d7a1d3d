#include "Core/Sources/Core/Containers/KeyPath.hpp"

#include "Platform/Base/Hashing.hpp"

namespace Core {

namespace {

AnyKeyPath::Kind joinedKind(AnyKeyPath::Kind first, AnyKeyPath::Kind second) {
    using Kind = AnyKeyPath::Kind;
    if (first == Kind::readOnly || second == Kind::readOnly) return Kind::readOnly;
    if (first == Kind::referenceWritable || second == Kind::referenceWritable) return Kind::referenceWritable;
    return Kind::writable;
}

}  // namespace

std::optional<AnyKeyPath> AnyKeyPath::appending(const AnyKeyPath& path) const {
    if (path.rootType() != valueType()) return std::nullopt;
    return AnyKeyPath(join(*storage_, *path.storage_));
}

std::shared_ptr<const AnyKeyPath::Storage> AnyKeyPath::join(const Storage& first, const Storage& second) {
    std::vector<KeyPathStep> steps = first.steps;
    steps.insert(steps.end(), second.steps.begin(), second.steps.end());
    auto kind = joinedKind(first.kind, second.kind);
    auto read = [outer = first.read, inner = second.read](const void* root, const Reader& reader) {
        outer(root, [&](const void* middle) { inner(middle, reader); });
    };
    decltype(Storage::write) write;
    if (kind != Kind::readOnly) {
        write = [outer = first.write, inner = second.write](void* root, const Mutator& mutate) {
            outer(root, [&](void* middle) { inner(middle, mutate); });
        };
    }
    return std::make_shared<const Storage>(
        Storage{first.root, second.value, std::move(steps), kind, std::move(read), std::move(write)});
}

bool AnyKeyPath::operator==(const AnyKeyPath& other) const {
    return rootType() == other.rootType() && steps() == other.steps();
}

std::size_t AnyKeyPath::hash() const {
    std::size_t seed = std::hash<std::type_index>{}(rootType());
    for (const auto& step : steps()) Base::hashCombine(seed, step.identity);
    return seed;
}

}  // namespace Core
