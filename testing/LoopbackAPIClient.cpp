#include "testing/LoopbackAPIClient.hpp"

#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"

namespace Testing {

std::shared_ptr<TevoKit::APIClient> makeLoopbackClient(TevoKit::APIClient::Behaviours behaviours) {
    return TevoKit::APIClient::create(TevoKit::URLSessionHTTP::create(Foundation::URLSession::create()),
                                      std::move(behaviours));
}

}  // namespace Testing
