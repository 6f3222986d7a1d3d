#pragma once

namespace TevoKit {

// What the token refresh makes of an answer of a host's call.
enum class TokenRefreshOutcome {
    passOn,   // no renewal was made for it: the answer goes on
    retry,    // a renewal was made for it (or since its request went out): the call is to be made again
    refused,  // refused although the call already had its renewal: the answer goes on, the refresh failed
};

}  // namespace TevoKit
