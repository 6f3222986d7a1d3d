#include "TevoKit/Sources/Logging/JSONLogValue.hpp"

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace TevoKit {

namespace {

using Foundation::JSONSerialization;
using Foundation::Value;

constexpr const char* invalid = "<invalid>";

// The writer refuses text that is not UTF-8, so what it wrote is.
std::string serialized(const std::function<Foundation::Data()>& write) {
    try {
        return write().toString();
    } catch (const std::exception&) {
        return invalid;
    }
}

constexpr auto pretty =
    JSONSerialization::WritingOptions::prettyPrinted | JSONSerialization::WritingOptions::sortedKeys;

// A text leaf prints as itself; other leaves as their compact JSON.
std::string printedForm(const Value& leaf) {
    if (const auto* text = leaf.stringValue()) return *text;
    return serialized(
        [&] { return JSONSerialization::data(leaf, JSONSerialization::WritingOptions::fragmentsAllowed); });
}

// The leaves at the allowed paths: a path through nested objects, each component a key (empty ones count:
// "a..b" is a, empty, b), to a value that is no object.
std::unordered_set<const Value*> allowedLeaves(const Value::Object& object,
                                               const std::unordered_set<std::string>& allowed) {
    std::unordered_set<const Value*> leaves;
    for (std::string_view keyPath : allowed) {
        const Value::Object* current = &object;
        while (current) {
            auto dot = keyPath.find('.');
            const auto* found = current->find(keyPath.substr(0, dot));
            if (!found) break;
            if (dot == std::string_view::npos) {
                if (!found->objectValue()) leaves.insert(found);
                break;
            }
            current = found->objectValue();
            keyPath.remove_prefix(dot + 1);
        }
    }
    return leaves;
}

}  // namespace

JSONLogValue::JSONLogValue(const Value::Object& value, const std::unordered_set<std::string>& allowed,
                           const LogModifier& modifier) {
    // Redacted while it is written; with nothing replaced, the full text is the same and not written again.
    auto shownLeaves = allowedLeaves(value, allowed);
    // The private modifier's text is the same for every leaf, so no leaf is printed for it.
    auto hides = modifier == LogModifier::private_();
    auto hidden = hides ? modifier.modify({}) : std::string();
    bool replaced = false;
    JSONSerialization::Replacement redact = [&](const Value& leaf) -> std::optional<std::string> {
        if (shownLeaves.contains(&leaf)) return std::nullopt;
        replaced = true;
        return hides ? hidden : modifier.modify(printedForm(leaf));
    };
    auto shown = serialized([&] { return JSONSerialization::data(value, pretty, redact); });
    auto full = replaced ? serialized([&] { return JSONSerialization::data(value, pretty, {}); }) : shown;
    segment_ = LogSegment{std::move(full), std::move(shown)};
}

LogMessageValue JSONLogValue::logValue() const {
    return LogMessageValue({segment_});
}

}  // namespace TevoKit
