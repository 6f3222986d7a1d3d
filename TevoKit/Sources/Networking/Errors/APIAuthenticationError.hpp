#pragma once

#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"

namespace TevoKit {

// A signed operation's request could not be signed: no token, or an empty one, was at hand.
class TEVOKIT_API APIAuthenticationError final : public Base::Error {
public:
    enum class Kind { authenticationRequired };

    static APIAuthenticationError authenticationRequired() { return APIAuthenticationError(); }

    Kind kind() const { return Kind::authenticationRequired; }
    std::string description() const override;
    bool operator==(const APIAuthenticationError&) const { return true; }

private:
    APIAuthenticationError() = default;
};

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::APIAuthenticationError> {
    std::size_t operator()(const TevoKit::APIAuthenticationError&) const noexcept { return 0; }
};
