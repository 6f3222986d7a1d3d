#include "TevoKit/Sources/SocialSSO/Operations/SocialOperation.hpp"

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRecord.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"
#include "TevoKit/Sources/SocialSSO/Models/SocialCreateResponse.hpp"
#include "TevoKit/Sources/SocialSSO/Models/SocialTokenResponse.hpp"

namespace TevoKit {
namespace {

// Every failure of reading a social answer is the same to the caller.
template <class Read>
auto orInvalidData(Read&& read) {
    try {
        return read();
    } catch (...) {
        throw OrvaneAuthentication::Error::invalidData();
    }
}

}  // namespace

HTTPRequest makeSocialRequest(const std::string& path, const SocialRequest& body) {
    return HTTPRequest(HTTPMethod::post(), ssoAddress(path), {}, {}, HTTPBody::json(body));
}

SSOToken socialAccountToken(const HTTPResponse& response) {
    return orInvalidData([&] {
        auto answer = defaultHandler<SocialCreateResponse>(response);
        return decodeTokenRecord<SSOToken>(newAccountRecord(
            answer.code, std::move(answer.message), std::move(answer.data.token), std::move(answer.data.infotoken)));
    });
}

SSOTokenStatus socialTokenStatus(const HTTPResponse& response) {
    return orInvalidData([&] {
        auto answer = defaultHandler<SocialTokenResponse>(response);
        Foundation::Value::Object record{
            {"type", std::move(answer.type)},       {"id", std::move(answer.id)},           {"code", answer.code},
            {"message", std::move(answer.message)}, {"data", std::move(answer.data.token)},
        };
        if (answer.data.infotoken) record.set("infotoken", std::move(*answer.data.infotoken));
        return decodeTokenRecord<SSOTokenStatus>(std::move(record));
    });
}

}  // namespace TevoKit
