#pragma once

#include <optional>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "TevoKit/Sources/TokenTransfer/ExternalWebAppRoute.hpp"
#include "TevoKit/Sources/TokenTransfer/TransferToken.hpp"

namespace TevoKit {

// The sign-in service's web address with its whole query replaced by jwt_transfer=<key>&app=<app>&path=<path>;
// scheme, host, path and fragment stay. Each value is percent-encoded so that none can add or change a query
// item. None when the address does not parse or the parts form no URL.
TEVOKIT_API std::optional<Foundation::URL> tokenTransferUrl(std::string_view ssoAddress,
                                                            const TransferToken& transferToken,
                                                            const ExternalWebAppRoute& externalWebAppRoute);

}  // namespace TevoKit
