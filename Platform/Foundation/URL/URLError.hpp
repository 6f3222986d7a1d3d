#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace Foundation {

// Why a URL transfer failed, with the platform's codes.
class PLATFORM_API URLError final : public Base::Error {
public:
    enum class Code : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        httpTooManyRedirects = -1007,
        badServerResponse = -1011,
        dataLengthExceedsMaximum = -1103,
        secureConnectionFailed = -1200,
    };

    // The reason is a fixed diagnostic text (the transport's own message), never one made from the request.
    explicit URLError(Code code, std::optional<URL> failingURL = std::nullopt, std::string reason = "")
        : code_(code), failingURL_(std::move(failingURL)), reason_(std::move(reason)) {}

    Code code() const { return code_; }
    int errorCode() const { return static_cast<int>(code_); }
    const std::optional<URL>& failingURL() const { return failingURL_; }
    // Names the code and the URL, its query values and any user information left out: they may hold secrets.
    std::string description() const override;

    bool operator==(const URLError& other) const { return code_ == other.code_ && failingURL_ == other.failingURL_; }

private:
    Code code_;
    std::optional<URL> failingURL_;
    std::string reason_;
};

}  // namespace Foundation
