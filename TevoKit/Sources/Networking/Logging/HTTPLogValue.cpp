#include "TevoKit/Sources/Networking/Logging/HTTPLogValue.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <string_view>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"
#include "TevoKit/Sources/Logging/JSONLogValue.hpp"

namespace TevoKit {

namespace {

using Foundation::Value;
using KeyPaths = std::unordered_set<std::string>;

// One rule for header names, JSON keys and query names.
bool isSecretName(std::string_view name) {
    constexpr std::array<std::string_view, 6> secrets{"authorization", "cookie", "password", "secret", "token", "jwt"};
    // Most names hold no escape, and need no decoding.
    auto lowered = name.find('%') == std::string_view::npos
                       ? Base::asciiLowercased(name)
                       : Base::asciiLowercased(Foundation::removingPercentEncoding(name).value_or(std::string(name)));
    return std::any_of(secrets.begin(), secrets.end(),
                       [&](std::string_view secret) { return lowered.find(secret) != std::string::npos; });
}

// Any component of the path naming a secret hides it, so a token object shows nothing inside it.
bool isSecretKeyPath(std::string_view keyPath) {
    while (true) {
        auto dot = keyPath.find('.');
        if (isSecretName(keyPath.substr(0, dot))) return true;
        if (dot == std::string_view::npos) return false;
        keyPath.remove_prefix(dot + 1);
    }
}

// Whether a key inside the value names a secret. A list shows whole at its path, so what it holds is looked at.
bool holdsSecret(const Value& value) {
    if (const auto* object = value.objectValue()) {
        return std::any_of(object->begin(), object->end(),
                           [](const auto& entry) { return isSecretName(entry.first) || holdsSecret(entry.second); });
    }
    if (const auto* array = value.arrayValue()) return std::any_of(array->begin(), array->end(), holdsSecret);
    return false;
}

// Public body logging shows every leaf but the secret ones, which is why the values are listed here rather
// than shown through the public modifier. One walk, so a body of many members takes linear time.
void collectShownLeafKeyPaths(const Value::Object& object, const std::string& prefix, KeyPaths& paths) {
    for (const auto& [key, value] : object) {
        if (isSecretName(key)) continue;
        auto path = prefix.empty() ? key : prefix + "." + key;
        if (const auto* nested = value.objectValue()) {
            collectShownLeafKeyPaths(*nested, path, paths);
        } else if (!holdsSecret(value)) {
            paths.insert(std::move(path));
        }
    }
}

// The value at a dotted path through nested objects; none when the path leads nowhere.
const Value* valueAt(const Value::Object& object, std::string_view keyPath) {
    const Value::Object* current = &object;
    while (true) {
        auto dot = keyPath.find('.');
        const auto* found = current->find(keyPath.substr(0, dot));
        if (!found || dot == std::string_view::npos) return found;
        current = found->objectValue();
        if (!current) return nullptr;
        keyPath.remove_prefix(dot + 1);
    }
}

// The paths whose values show: every leaf but the secret ones under public body logging, else the allowed
// ones that name no secret and hold none.
KeyPaths shownKeyPaths(const Value::Object& object, const HTTPLoggingConfig::Allowed& config) {
    KeyPaths shown;
    if (config.bodyLogging == LogModifier::public_()) {
        collectShownLeafKeyPaths(object, "", shown);
        return shown;
    }
    shown = config.allowedKeyPaths;
    std::erase_if(shown, [&](const std::string& path) {
        if (isSecretKeyPath(path)) return true;
        const auto* value = valueAt(object, path);
        return value && holdsSecret(*value);
    });
    return shown;
}

// A value built piece by piece, each piece shown as it is or hidden. Shown pieces in a row share one segment,
// which writes the same text with far fewer strings.
class Pieces {
public:
    void shown(std::string_view text) {
        if (text.empty()) return;
        if (!lastShown_) {
            segments_.emplace_back();
            lastShown_ = true;
        }
        segments_.back().internal.append(text);
        segments_.back().external.append(text);
    }
    void hidden(std::string text) {
        auto shownText = LogModifier::private_().modify(text);
        segments_.push_back(LogSegment{std::move(text), std::move(shownText)});
        lastShown_ = false;
    }
    void append(LogMessageValue value) {
        segments_.insert(segments_.end(), std::make_move_iterator(value.segments.begin()),
                         std::make_move_iterator(value.segments.end()));
        lastShown_ = false;
    }
    LogMessageValue value() && { return LogMessageValue(std::move(segments_)); }

private:
    std::vector<LogSegment> segments_;
    bool lastShown_ = false;
};

void appendHeaders(Pieces& out, std::vector<HTTPHeader> headers, const std::unordered_set<HTTPHeaderKey>& allowed) {
    if (headers.empty()) return out.shown("No Headers");
    std::erase_if(headers, [](const HTTPHeader& header) { return !header.value; });
    std::stable_sort(headers.begin(), headers.end(),
                     [](const HTTPHeader& a, const HTTPHeader& b) { return a.key.rawValue < b.key.rawValue; });
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const auto& header = headers[i];
        if (i > 0) out.shown("\n");
        out.shown("Header: ");
        out.shown(header.key.rawValue);
        out.shown(": ");
        if (allowed.contains(header.key) && !isSecretName(header.key.rawValue)) {
            out.shown(*header.value);
        } else {
            out.hidden(*header.value);
        }
        out.shown("");
    }
}

// A body as its JSON object when it is one (tree, which may be null), else as hidden text.
void appendBody(Pieces& out, const Value* tree, const Foundation::Data& data,
                const HTTPLoggingConfig::Allowed& config) {
    out.shown("");
    if (const auto* object = tree ? tree->objectValue() : nullptr) {
        out.append(JSONLogValue(*object, shownKeyPaths(*object, config), LogModifier::private_()).logValue());
        return out.shown("");
    }
    out.hidden(data.utf8String().value_or("<invalid>"));
    out.shown("");
}

void appendRequestBody(Pieces& out, const HTTPRequest& request, const HTTPLoggingConfig::Allowed& config) {
    std::shared_ptr<HTTPInputStream> stream;
    try {
        stream = request.body().encode();
    } catch (const std::exception&) {
        // A body that cannot be made logs as none.
    }
    if (!stream) return out.shown("<nil>");
    if (const auto* file = stream->file()) {
        out.shown("<file:");
        out.shown(file->absoluteString());
        return out.shown(">");
    }
    const auto& data = *stream->data();
    auto tree = Foundation::JSONSerialization::jsonObjectIfValid(data);
    appendBody(out, tree ? &*tree : nullptr, data, config);
}

std::string addressText(const HTTPRequest& request) {
    try {
        return makeURL(request).absoluteString();
    } catch (const std::exception&) {
        return request.url.absoluteString();
    }
}

// Walks a URL text, keeping runs of shown text together and hiding the password and secret query values.
class URLPieces {
public:
    explicit URLPieces(std::string_view text) : text_(text) {}

    LogMessageValue value() && {
        hidePassword();
        hideSecretQueryValues();
        showUpTo(text_.size());
        return std::move(out_).value();
    }

private:
    void showUpTo(std::size_t end) {
        if (end > cursor_) out_.shown(text_.substr(cursor_, end - cursor_));
        cursor_ = end;
    }
    void hide(std::size_t end) {
        out_.hidden(std::string(text_.substr(cursor_, end - cursor_)));
        cursor_ = end;
    }

    void hidePassword() {
        auto scheme = text_.find("://");
        if (scheme == std::string_view::npos) return;
        auto start = scheme + 3;
        auto authorityEnd = std::min(text_.find_first_of("/?#", start), text_.size());
        auto at = text_.rfind('@', authorityEnd);
        if (at == std::string_view::npos || at < start) return;
        auto colon = text_.find(':', start);
        if (colon >= at) return;
        showUpTo(colon + 1);
        hide(at);
    }

    void hideSecretQueryValues() {
        auto query = text_.find('?', cursor_);
        if (query == std::string_view::npos) return;
        auto queryEnd = std::min(text_.find('#', query), text_.size());
        for (auto item = query + 1; item < queryEnd;) {
            auto itemEnd = std::min(text_.find('&', item), queryEnd);
            auto equals = text_.find('=', item);
            if (equals < itemEnd && isSecretName(text_.substr(item, equals - item))) {
                showUpTo(equals + 1);
                hide(itemEnd);
            }
            item = itemEnd + 1;
        }
    }

    std::string_view text_;
    std::size_t cursor_ = 0;
    Pieces out_;
};

}  // namespace

LogMessageValue logValue(const Foundation::URL& url) {
    return URLPieces(url.absoluteString()).value();
}

LogMessageValue logValue(const HTTPRequest& request, const HTTPLoggingConfig::Allowed& config) {
    Pieces out;
    out.shown("REQUEST:\n");
    out.shown(request.method.rawValue);
    out.shown(": ");
    out.append(URLPieces(addressText(request)).value());
    out.shown("\n");
    appendHeaders(out, request.headers(), config.allowedHeaders);
    out.shown("\nBody: ");
    appendRequestBody(out, request, config);
    out.shown("");
    return std::move(out).value();
}

LogMessageValue logValue(const HTTPResponse& response, const HTTPRequest& request,
                         const HTTPLoggingConfig::Allowed& config) {
    Pieces out;
    out.shown("RESPONSE:\nURL: ");
    out.append(logValue(request.url));
    out.shown("\nCode: ");
    out.shown(std::to_string(response.code));
    out.shown("\n");
    appendHeaders(out, response.headers, config.allowedHeaders);
    out.shown("\nBody: ");
    if (response.data) {
        appendBody(out, response.jsonBody().get(), *response.data, config);
    } else {
        out.shown("<nil>");
    }
    out.shown("");
    return std::move(out).value();
}

}  // namespace TevoKit
