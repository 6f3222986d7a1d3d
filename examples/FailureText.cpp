/*
 * Turns an error into words for the user by trying the known error types in turn. reason() gives
 * either the service's own text, which first goes through serviceText() to be made one short line,
 * or a fixed phrase; signInFailed() then decides whether that phrase can stand alone or needs
 * "Sign-in failed: " before it. Some phrases are whole sentences and others fragments, so a new
 * one in reason() must fit the choice made in signInFailed().
 */
#include "examples/FailureText.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"
#include "TevoKit/TevoKit.hpp"

namespace FailureText {
namespace {

using TevoKit::OrvaneAuthentication;

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes in UTF-8).
std::string withoutControls(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        auto byte = static_cast<unsigned char>(text[index]);
        // A run of breaks becomes a single space and leading ones vanish: "a\r\nb" gives "a b".
        if (byte == '\n' || byte == '\r' || byte == '\t') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else if (byte == 0xC2 && index + 1 < text.size() && static_cast<unsigned char>(text[index + 1]) <= 0x9F) {
            // Skips the second byte too, so that no stray half of the character remains.
            ++index;
        } else if (byte >= 0x20 && byte != 0x7F) {
            // Bytes from 0x80 up pass through, which keeps other multi-byte characters whole.
            line += text[index];
        }
    }
    return line;
}

std::string address(const Foundation::URL& service) {
    // A URL without a host is shown in full; with a port the result reads like "localhost:8080".
    auto host = service.host().value_or(service.absoluteString());
    return service.port() ? host + ":" + std::to_string(*service.port()) : host;
}

std::string transportReason(const Foundation::URLError& error, const Foundation::URL& service) {
    using Code = Foundation::URLError::Code;
    switch (error.code()) {
        case Code::timedOut:
            return "The identity service did not answer within " +
                   std::to_string(static_cast<int>(Foundation::URLRequest::defaultTimeoutInterval)) + " s";
        case Code::badServerResponse:
            return "The identity service's answer could not be read";
        default:
            return "Could not reach the identity service at " + address(service);
    }
}

}  // namespace

std::string serviceText(std::string_view text) {
    // Controls go first, because a trailing line break becomes a space that the trimming then
    // removes.
    auto line = Base::trimmingWhitespaces(withoutControls(text));
    // A character is at most a few dozen bytes: what lies beyond cannot be shown.
    if (line.size() > shownCharacters * 32) line.resize(shownCharacters * 32);
    // Counts what a reader sees as characters, so an accent or a joined emoji is not cut off from
    // its base.
    auto characters = Base::graphemes(line);
    if (characters.size() <= shownCharacters) return line;
    std::string cut;
    // Takes one fewer than the limit, 199 of 200, to leave room for the "…".
    for (std::size_t index = 0; index + 1 < shownCharacters; ++index) cut += characters[index];
    return cut + "…";
}

bool isRefusal(const Base::AnyError& error) {
    // A sign-in error is a refusal only if it carries a message from the service; the other kinds
    // arise without one.
    if (auto signIn = error.as<OrvaneAuthentication::Error>()) return signIn->message().has_value();
    return error.is<TevoKit::OrvaneAPIError>();
}

std::string reason(const Base::AnyError& error, const Foundation::URL& service) {
    using Kind = OrvaneAuthentication::Error::Kind;
    // Each kind returns from the switch, so the checks below see only errors that are not sign-in
    // errors.
    if (auto signIn = error.as<OrvaneAuthentication::Error>()) {
        switch (signIn->kind()) {
            case Kind::api:
                return serviceText(signIn->message().value_or(""));
            case Kind::cancelled:
                return "cancelled";
            case Kind::emptyFactorsList:
                return "the account has no second factor this host can use";
            case Kind::invalidData:
                return "The identity service's answer could not be read";
            case Kind::unauthenticated:
                return "not signed in";
        }
    }
    if (auto refusal = error.as<TevoKit::OrvaneAPIError>()) return serviceText(refusal->message());
    if (auto transport = error.as<Foundation::URLError>()) return transportReason(*transport, service);
    if (error.is<Foundation::DecodingError>() || error.is<TevoKit::HTTPError>()) {
        return "The identity service's answer could not be read";
    }
    if (auto status = error.as<TevoKit::HTTPStatusError>()) {
        return "The identity service answered with status " + std::to_string(status->response().code);
    }
    // The type is unknown, so the user is pointed to the log, where the caller is expected to have
    // written the details.
    return "An unexpected error occurred (see the log)";
}

std::string signInFailed(const Base::AnyError& error, const Foundation::URL& service) {
    auto said = reason(error, service);
    auto signIn = error.as<OrvaneAuthentication::Error>();
    // Among the sign-in errors only invalidData is worded as a full sentence. Any other error is
    // one unless the service refused. So a timeout stands alone, while unauthenticated gives
    // "Sign-in failed: not signed in".
    bool sentence = signIn ? signIn->kind() == OrvaneAuthentication::Error::Kind::invalidData : !isRefusal(error);
    return sentence ? said : "Sign-in failed: " + said;
}

}  // namespace FailureText
