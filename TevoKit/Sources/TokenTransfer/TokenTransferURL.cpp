/*
 * Parses the address, swaps in the three query items and puts the URL together again.
 */
#include "TevoKit/Sources/TokenTransfer/TokenTransferURL.hpp"

#include "Platform/Foundation/URL/URLComponents.hpp"

namespace TevoKit {

std::optional<Foundation::URL> tokenTransferUrl(std::string_view ssoAddress, const TransferToken& transferToken,
                                                const ExternalWebAppRoute& externalWebAppRoute) {
    auto components = Foundation::URLComponents::create(ssoAddress);
    if (!components) return std::nullopt;
    // The values go in unescaped because the components escape them; escaping here as well would
    // turn "%20" into "%2520".
    components->setQueryItems(std::vector<Foundation::URLQueryItem>{
        {"jwt_transfer", transferToken.key},
        {"app", externalWebAppRoute.application.rawValue},
        {"path", externalWebAppRoute.path},
    });
    return components->url();
}

}  // namespace TevoKit
