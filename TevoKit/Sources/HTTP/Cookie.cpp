#include "TevoKit/Sources/HTTP/Cookie.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "Platform/Base/Text.hpp"

namespace TevoKit {
namespace {

// One cookie's names and values in the order they came; a name set again replaces its value. Names are
// looked up through an index, so a value of many parts reads in linear time.
class AttributeMap {
public:
    void set(std::string_view name, std::string value) {
        auto key = Base::lowercased(Base::trimmingWhitespaces(name));
        if (key.empty()) return;  // a part without a name is malformed
        auto [position, added] = positions_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(std::move(key), std::move(value));
        } else {
            entries_[position->second].second = std::move(value);
        }
    }
    void flag(std::string_view name) { set(name, "true"); }

    bool empty() const { return entries_.empty(); }
    bool has(const std::string& name) const { return positions_.contains(name); }
    std::optional<std::string> value(const std::string& name) const {
        auto position = positions_.find(name);
        return position == positions_.end() ? std::nullopt : std::optional(entries_[position->second].second);
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, std::size_t> positions_;
};

constexpr std::array<std::string_view, 7> attributeNames = {"expires", "domain",   "path",    "max-age",
                                                            "secure",  "httponly", "samesite"};

bool isAttributeName(std::string_view name) {
    return std::find(attributeNames.begin(), attributeNames.end(), name) != attributeNames.end();
}

// The text before and after its last comma; none without one.
std::optional<std::pair<std::string_view, std::string_view>> splitAtLastComma(std::string_view text) {
    auto comma = text.rfind(',');
    if (comma == std::string_view::npos) return std::nullopt;
    return std::pair(text.substr(0, comma), text.substr(comma + 1));
}

class CookieReader {
public:
    // One "name=value" or flag part of a header value.
    void read(std::string_view part) {
        auto equals = part.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            // A flag; "=x" is read as the flag x.
            auto name = equals == 0 ? part.substr(1) : part;
            if (!name.empty()) current_.flag(name);
            return;
        }
        readPair(part.substr(0, equals), part.substr(equals + 1));
    }

    std::vector<AttributeMap> finish() {
        if (!current_.empty()) maps_.push_back(std::move(current_));
        return std::move(maps_);
    }

private:
    void readPair(std::string_view name, std::string_view value) {
        if (auto split = splitAtLastComma(name)) {
            // A flag of one cookie followed by the name of the next, as in "HttpOnly, b=2".
            current_.flag(split->first);
            startNext();
            current_.set(split->second, std::string(value));
            return;
        }
        if (value.find(',') == std::string_view::npos) return current_.set(name, std::string(value));
        auto pieces = Base::components(value, '=');
        if (pieces.size() == 1) return current_.set(name, std::string(value));  // a date such as "Wed, 21 Oct ..."
        // Each piece but the last is the value of one cookie, then the name of the next, as in "a=1, b=2, c=3";
        // one without a comma leaves the split unclear, and nothing of the part is taken.
        std::vector<std::pair<std::string_view, std::string_view>> valueThenName;
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            auto split = splitAtLastComma(pieces[i]);
            if (!split) return;
            valueThenName.push_back(*split);
        }
        current_.set(name, std::string(valueThenName.front().first));
        for (std::size_t i = 0; i < valueThenName.size(); ++i) {
            startNext();
            bool last = i + 1 == valueThenName.size();
            current_.set(valueThenName[i].second, last ? pieces.back() : std::string(valueThenName[i + 1].first));
        }
    }

    void startNext() {
        if (!current_.empty()) maps_.push_back(std::move(current_));
        current_ = AttributeMap();
    }

    AttributeMap current_;
    std::vector<AttributeMap> maps_;
};

std::optional<Cookie> cookieFrom(const AttributeMap& map) {
    auto named = std::find_if(map.entries().begin(), map.entries().end(),
                              [](const auto& entry) { return !isAttributeName(entry.first); });
    if (named == map.entries().end()) return std::nullopt;
    return Cookie{named->first,      named->second,        map.value("expires"), map.value("domain"),
                  map.value("path"), map.value("max-age"), map.has("secure"),    map.has("httponly")};
}

}  // namespace

std::vector<Cookie> Cookie::parse(const std::vector<std::string_view>& setCookieValues) {
    std::vector<Cookie> cookies;
    for (auto headerValue : setCookieValues) {
        CookieReader reader;
        for (const auto& part : Base::components(headerValue, ';')) reader.read(part);
        for (const auto& map : reader.finish()) {
            if (auto cookie = cookieFrom(map)) cookies.push_back(std::move(*cookie));
        }
    }
    return cookies;
}

}  // namespace TevoKit
