/*
 * Reads cookies out of response headers in two stages. A parser cuts each header at its semicolons
 * and sorts the parts into one ordered name-value map per cookie, starting a new map where a comma
 * proves to separate two cookies. Each map is then turned into a cookie, whose name is the first
 * entry that is not a known attribute; a map without such an entry yields nothing.
 */
#include "TevoKit/Sources/Networking/Behaviours/Cookie.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "Platform/Base/ASCII.hpp"

namespace TevoKit {

namespace {

// A cookie's names and values in the order first set; setting a name again replaces its value.
class AttributeMap {
public:
    // A replaced value keeps its old position, which matters because makeCookie takes the first
    // non-attribute entry as the cookie itself.
    void set(std::string name, std::string value) {
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
        if (found != entries_.end()) {
            found->second = std::move(value);
        } else {
            entries_.emplace_back(std::move(name), std::move(value));
        }
    }
    // The pointer leads into the entries, so it holds only until the map is next changed.
    const std::string* find(std::string_view name) const {
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == name; });
        return found == entries_.end() ? nullptr : &found->second;
    }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// Stored for a name without "=". For "Secure" and "HttpOnly" only the presence of the entry is
// read later, not this text.
constexpr std::string_view flagValue = "true";
// Written in lower case because names are lower-cased before they are compared. "samesite" is
// listed although no field keeps it, so that it is not mistaken for a cookie's name.
constexpr std::array<std::string_view, 7> attributeNames{"expires", "domain",   "path",    "max-age",
                                                         "secure",  "httponly", "samesite"};

bool isAttributeName(std::string_view name) {
    return std::find(attributeNames.begin(), attributeNames.end(), name) != attributeNames.end();
}

// Trimmed of blanks and tabs, then lower-cased; empty when nothing is left.
std::string attributeName(std::string_view text) {
    return Base::asciiLowercased(Base::trimmingBlanks(text));
}

// The pieces between the separators, empty ones dropped.
std::vector<std::string_view> nonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // A start equal to the size is still allowed: it gives an empty last piece, which is dropped,
    // and the step past the end then stops the loop.
    while (start <= text.size()) {
        auto end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// "flag, next" when both names are there: the pair of them, else none.
std::optional<std::pair<std::string, std::string>> flagThenName(std::string_view text) {
    auto pieces = nonEmptyPieces(text, ',');
    if (pieces.size() != 2) return std::nullopt;
    auto first = attributeName(pieces[0]);
    auto second = attributeName(pieces[1]);
    // A piece of blanks alone survives the split, so emptiness is checked again after trimming.
    if (first.empty() || second.empty()) return std::nullopt;
    return std::pair{std::move(first), std::move(second)};
}

class HeaderParser {
public:
    // Callable only on a temporary, since it moves the collected maps out and leaves the parser
    // spent.
    std::vector<AttributeMap> parse(std::string_view header) && {
        std::size_t start = 0;
        while (start <= header.size()) {
            auto end = std::min(header.find(';', start), header.size());
            part(header.substr(start, end - start));
            start = end + 1;
        }
        // No further cookie follows to push the last one, so it is added here; a header without
        // usable parts adds nothing.
        if (!current_.empty()) result_.push_back(std::move(current_));
        return std::move(result_);
    }

private:
    void startNextCookie() {
        result_.push_back(std::move(current_));
        // A moved-from map has no guaranteed content, so a fresh one takes its place.
        current_ = AttributeMap();
    }

    // A part without a name is skipped, whatever follows its "=".
    void part(std::string_view text) {
        auto equals = text.find('=');
        // Without an "=" the count is npos, and the name is the whole part.
        auto name = text.substr(0, equals);
        if (attributeName(name).empty()) return;
        if (equals == std::string_view::npos) return current_.set(attributeName(name), std::string(flagValue));
        namedPart(name, text.substr(equals + 1));
    }

    void namedPart(std::string_view name, std::string_view value) {
        if (name.find(',') != std::string_view::npos) {
            // The flag of one cookie, then the name of the next: "HttpOnly, b=2".
            auto names = flagThenName(name);
            if (!names) return;
            current_.set(std::move(names->first), std::string(flagValue));
            startNextCookie();
            return current_.set(std::move(names->second), std::string(value));
        }
        auto pieces = nonEmptyPieces(value, '=');
        // A comma alone does not split: the date "Wed, 09 Jun 2021" has no "=" after its comma and
        // stays whole. Without a comma, further "=" signs belong to the value, as in "abc==".
        if (value.find(',') == std::string_view::npos || pieces.size() == 1) {
            return current_.set(attributeName(name), std::string(value));
        }
        if (pieces.size() != 2) return;
        // The value of one cookie, then the next cookie: "a=1, b=2".
        auto valueThenName = nonEmptyPieces(pieces[0], ',');
        // For "Path=/, b=2" the value "/, b=2" splits at "=" into "/, b" and "2", and the first of
        // these at the comma into "/" and "b". So path gets "/", and a new cookie b starts with
        // "2".
        if (valueThenName.size() != 2) return;
        auto next = attributeName(valueThenName[1]);
        // Checked before anything is stored, so a part that is skipped leaves the current cookie
        // unchanged.
        if (next.empty()) return;
        current_.set(attributeName(name), std::string(valueThenName[0]));
        startNextCookie();
        current_.set(std::move(next), std::string(pieces[1]));
    }

    AttributeMap current_;
    std::vector<AttributeMap> result_;
};

std::optional<Cookie> makeCookie(const AttributeMap& map) {
    const auto& entries = map.entries();
    // Searching for the first non-attribute name, not taking the first entry, lets "Path=/; a=1"
    // still yield the cookie a.
    auto named =
        std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return !isAttributeName(entry.first); });
    if (named == entries.end()) return std::nullopt;
    auto text = [&](std::string_view name) -> std::optional<std::string> {
        const auto* value = map.find(name);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    return Cookie(named->first, named->second, text("expires"), text("domain"), text("path"), text("max-age"),
                  map.find("secure") != nullptr, map.find("httponly") != nullptr);
}

}  // namespace

std::vector<Cookie> cookies(const HTTPResponse& response) {
    std::vector<Cookie> out;
    for (const auto& header : response.headers) {
        if (header.key != HTTPHeaderKey::setCookie() || !header.value) continue;
        // The maps own their strings and are returned by value, so they outlive the temporary
        // parser.
        for (const auto& map : HeaderParser().parse(*header.value)) {
            if (auto cookie = makeCookie(map)) out.push_back(std::move(*cookie));
        }
    }
    return out;
}

}  // namespace TevoKit
