#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/URL/URL.hpp"

// What went wrong, in a user's words; the error's own description is for the log.
namespace FailureText {

// The most of a service's own text that is shown.
inline constexpr std::size_t shownCharacters = 200;

// A service's text as one line of at most shownCharacters characters ("…" ending a cut one), control
// characters dropped and line breaks made spaces.
std::string serviceText(std::string_view text);

// Whether the service itself refused (its reason then follows "Sign-in failed: ").
bool isRefusal(const Base::AnyError& error);

// The reason: the service's bounded text when it refused, else a sentence naming what failed on the way to the
// service at that address.
std::string reason(const Base::AnyError& error, const Foundation::URL& service);

// The line a failed sign-in ends with.
std::string signInFailed(const Base::AnyError& error, const Foundation::URL& service);

}  // namespace FailureText
