/*
 * Keeps a request's header list to one field per name and its body to one form, data or stream.
 * Header reads and writes find a field through hasName(), and replacing the whole list goes
 * through setValue() field by field, so the same rule holds there.
 */
#include "Platform/Foundation/URL/URLRequest.hpp"

#include <algorithm>

namespace Foundation {

void URLRequest::setAllHTTPHeaderFields(const HTTPHeaderFields& fields) {
    headerFields_.clear();
    // When a name repeats, the last value and spelling win but the first position stays: A:1, B:2,
    // a:3 becomes a:3, B:2.
    for (const auto& field : fields) setValue(field.value, field.name);
}

std::optional<std::string> URLRequest::value(std::string_view field) const {
    auto found = std::find_if(headerFields_.begin(), headerFields_.end(),
                              [&](const HTTPHeaderField& f) { return f.hasName(field); });
    if (found == headerFields_.end()) return std::nullopt;
    return found->value;
}

void URLRequest::setValue(std::optional<std::string> value, std::string_view field) {
    auto found = std::find_if(headerFields_.begin(), headerFields_.end(),
                              [&](const HTTPHeaderField& f) { return f.hasName(field); });
    if (!value) {
        if (found != headerFields_.end()) headerFields_.erase(found);
    } else if (found != headerFields_.end()) {
        *found = {std::string(field), std::move(*value)};
    } else {
        headerFields_.push_back({std::string(field), std::move(*value)});
    }
}

void URLRequest::setHTTPBody(std::optional<Data> body) {
    httpBody_ = std::move(body);
    // Passing none leaves a stream in place, while a present but empty body still clears it.
    if (httpBody_) httpBodyStream_.reset();
}

void URLRequest::setHTTPBodyStream(std::shared_ptr<InputStream> stream) {
    httpBodyStream_ = std::move(stream);
    if (httpBodyStream_) httpBody_.reset();
}

}  // namespace Foundation
