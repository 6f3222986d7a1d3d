/*
 * Builds a response from header lines and answers lookups on them. create() checks the status,
 * version and lines first, then derives the MIME type and length, and only then moves the fields
 * into the object. The lines are kept as they came; repeated names are joined on each query,
 * through joinedValues for a single name and separately in allHeaderFields for the whole map.
 */
#include "Platform/Foundation/URL/HTTPURLResponse.hpp"

#include <algorithm>
#include <charconv>

#include "Platform/Base/ASCII.hpp"

namespace Foundation {
namespace {

// None means that no line has the name; a line with an empty value still gives an empty string.
std::optional<std::string> joinedValues(const HTTPHeaderFields& fields, std::string_view name) {
    std::optional<std::string> joined;
    for (const auto& field : fields) {
        if (!field.hasName(name)) continue;
        joined = joined ? *joined + ", " + field.value : field.value;
    }
    return joined;
}

std::optional<std::string> mimeTypeOf(const HTTPHeaderFields& fields) {
    auto contentType = joinedValues(fields, "Content-Type");
    if (!contentType) return std::nullopt;
    // "Text/HTML; charset=utf-8" ends up as "text/html". Without a ";", find returns npos and
    // substr takes the whole value.
    auto type = Base::trimmingBlanks(std::string_view(*contentType).substr(0, contentType->find(';')));
    if (type.empty()) return std::nullopt;
    return Base::asciiLowercased(type);
}

std::int64_t expectedLengthOf(const HTTPHeaderFields& fields) {
    auto length = joinedValues(fields, "Content-Length");
    std::int64_t value = URLResponse::unknownLength;
    if (!length || joinedValues(fields, "Content-Encoding")) return value;  // decoded bytes differ in number
    auto text = Base::trimmingBlanks(*length);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12, 12" from a repeated header stops at the comma and
    // counts as unknown, as does a negative or overflowing value.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return URLResponse::unknownLength;
    return value;
}

}  // namespace

HTTPURLResponse::HTTPURLResponse(URL url, int statusCode, HTTPHeaderFields headerFields,
                                 std::optional<std::string> mimeType, std::int64_t expectedContentLength)
    : URLResponse(std::move(url), std::move(mimeType), expectedContentLength),
      statusCode_(statusCode),
      headerFields_(std::move(headerFields)) {}

HTTPURLResponse::~HTTPURLResponse() = default;

std::shared_ptr<HTTPURLResponse> HTTPURLResponse::create(URL url, int statusCode,
                                                         const std::optional<std::string>& httpVersion,
                                                         HTTPHeaderFields headerFields) {
    if (statusCode < 100 || statusCode > 999) return nullptr;
    if (httpVersion && !httpVersion->starts_with("HTTP/")) return nullptr;
    if (!std::all_of(headerFields.begin(), headerFields.end(), [](const auto& f) { return f.isWellFormed(); })) {
        return nullptr;
    }
    auto mimeType = mimeTypeOf(headerFields);
    auto length = expectedLengthOf(headerFields);
    return std::shared_ptr<HTTPURLResponse>(
        new HTTPURLResponse(std::move(url), statusCode, std::move(headerFields), std::move(mimeType), length));
}

std::map<std::string, std::string> HTTPURLResponse::allHeaderFields() const {
    std::map<std::string, std::string> fields;
    for (const auto& field : headerFields_) {
        // The map orders its keys with regard to case, so its own find() would miss "content-type"
        // under "Content-Type"; the search goes over the entries instead.
        auto named = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return field.hasName(f.first); });
        if (named == fields.end()) {
            fields.emplace(field.name, field.value);
        } else {
            named->second += ", " + field.value;
        }
    }
    return fields;
}

std::optional<std::string> HTTPURLResponse::value(std::string_view field) const {
    return joinedValues(headerFields_, field);
}

}  // namespace Foundation
