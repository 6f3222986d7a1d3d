#include "TevoKit/Sources/Logging/JSONLogValue.hpp"

#include <exception>
#include <set>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace TevoKit {

namespace {

using Foundation::JSONSerialization;
using Foundation::Value;
using Path = std::vector<std::string>;

constexpr const char* invalid = "<invalid>";

// Empty components count: "a..b" is a, empty, b.
Path components(const std::string& keyPath) {
    Path path;
    std::string::size_type start = 0;
    while (true) {
        auto dot = keyPath.find('.', start);
        path.push_back(keyPath.substr(start, dot - start));
        if (dot == std::string::npos) return path;
        start = dot + 1;
    }
}

std::string serialized(const Value& value, JSONSerialization::WritingOptions options) {
    try {
        return JSONSerialization::data(value, options).utf8String().value_or(invalid);
    } catch (const std::exception&) {
        return invalid;
    }
}

std::string prettyText(const Value& object) {
    using Options = JSONSerialization::WritingOptions;
    return serialized(object, Options::prettyPrinted | Options::sortedKeys);
}

// A text leaf prints as itself; other leaves as their compact JSON.
std::string printedForm(const Value& leaf) {
    if (const auto* text = leaf.stringValue()) return *text;
    return serialized(leaf, JSONSerialization::WritingOptions::fragmentsAllowed);
}

class Redaction {
public:
    Redaction(const std::unordered_set<std::string>& allowed, const LogModifier& modifier) : modifier_(modifier) {
        for (const auto& keyPath : allowed) allowed_.insert(components(keyPath));
    }

    // Whether any leaf was replaced.
    bool walk(Value::Object& object, Path& path) const {
        bool replaced = false;
        for (std::size_t i = 0; i < object.size(); ++i) {
            auto& [key, value] = object.member(i);
            path.push_back(key);
            if (auto* nested = value.objectValue()) {
                replaced = walk(*nested, path) || replaced;
            } else if (!allowed_.contains(path)) {
                value = modifier_.modify(printedForm(value));
                replaced = true;
            }
            path.pop_back();
        }
        return replaced;
    }

private:
    std::set<Path> allowed_;
    const LogModifier& modifier_;
};

}  // namespace

JSONLogValue::JSONLogValue(const Value::Object& value, const std::unordered_set<std::string>& allowed,
                           const LogModifier& modifier) {
    // One copy, written as it is and then redacted in place; with nothing replaced it is not written twice.
    Value redacted(value);
    auto full = prettyText(redacted);
    Path path;
    auto shown = Redaction(allowed, modifier).walk(*redacted.objectValue(), path) ? prettyText(redacted) : full;
    segment_ = LogSegment{std::move(full), std::move(shown)};
}

LogMessageValue JSONLogValue::logValue() const {
    return LogMessageValue({segment_});
}

}  // namespace TevoKit
