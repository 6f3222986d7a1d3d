#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// A key of a coded record, or the position of an element in a coded list.
// Plain text converts to a key, so records write `container.decode<int>("code")`; any type with
// `stringValue` and `intValue` members (an enumeration of keys, a run-time key) converts too.
struct PLATFORM_API CodingKey {
    std::string stringValue;
    std::optional<int> intValue;

    CodingKey(std::string text) : stringValue(std::move(text)) {}  // NOLINT: implicit on purpose
    CodingKey(std::string_view text) : stringValue(text) {}        // NOLINT
    CodingKey(const char* text) : stringValue(text) {}             // NOLINT
    CodingKey(std::string text, std::optional<int> number) : stringValue(std::move(text)), intValue(number) {}
    template <class K>
    requires(!std::same_as<K, CodingKey>) && requires(const K& key) {
        { key.stringValue } -> std::convertible_to<std::string>;
        { key.intValue } -> std::convertible_to<std::optional<int>>;
    }
    CodingKey(const K& key) : stringValue(key.stringValue), intValue(key.intValue) {}  // NOLINT

    // The key of the element at a position of a list, as the coders put it on a path.
    static CodingKey index(int position) { return CodingKey("Index " + std::to_string(position), position); }

    bool operator==(const CodingKey&) const = default;
};

// The path of a coded value as one line, such as "factors[1].lastUsed"; the empty path is "".
PLATFORM_API std::string describeCodingPath(const std::vector<CodingKey>& path);

// The keys from the top of a coding to one value, shared between the containers that lead there,
// so going one level down costs one small allocation and copying a container costs none.
class PLATFORM_API CodingPath {
public:
    CodingPath() = default;
    CodingPath appending(CodingKey key) const;
    std::vector<CodingKey> keys() const;

private:
    struct Node {
        std::shared_ptr<const Node> parent;
        CodingKey key;
        std::size_t depth;
    };
    std::shared_ptr<const Node> last_;
};

// One step down to the value a writer is at, kept on the writer's stack so that a path is only built
// when an error needs one. The top step has no parent.
struct PLATFORM_API CodingPathStep {
    const CodingPathStep* parent = nullptr;
    const std::string* key = nullptr;  // else the position in an array
    std::size_t position = 0;

    CodingPathStep down(const std::string& member) const { return {this, &member, 0}; }
    CodingPathStep down(std::size_t element) const { return {this, nullptr, element}; }
    std::vector<CodingKey> keys() const;
};

}  // namespace Foundation
