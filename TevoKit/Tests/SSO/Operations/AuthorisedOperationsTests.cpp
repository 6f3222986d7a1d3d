#include <gtest/gtest.h>

#include <functional>

#include "TevoKit/Sources/SSO/Operations/FactorsOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/ResendFactorOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/ShopperContactMethodsOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TACChallengeOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"
#include "TevoKit/Sources/TokenTransfer/TokenTransferOperation.hpp"

namespace {

using TevoKit::HTTPHeader;
using TevoKit::HTTPRequest;

// The operations authorised by a token carry it as their only header, even when it is empty, and hand out the
// same request each time.
TEST(AuthorisedOperationsTests, CarryExactlyTheTokensHeaderEvenWhenItIsEmpty) {
    struct Case {
        const char* name;
        std::function<HTTPRequest(const std::string&)> request;
    } cases[] = {
        {"factors", [](const std::string& t) { return TevoKit::FactorsOperation(t).createRequest(); }},
        {"resend", [](const std::string& t) { return TevoKit::ResendFactorOperation(t, "1").createRequest(); }},
        {"heartbeat", [](const std::string& t) { return TevoKit::TokenRefreshOperation(t).createRequest(); }},
        {"contacts", [](const std::string& t) { return TevoKit::ShopperContactMethodsOperation(t).createRequest(); }},
        {"challenge", [](const std::string& t) { return TevoKit::TACChallengeOperation(t, "42").createRequest(); }},
        {"transfer", [](const std::string& t) { return TevoKit::TokenTransferOperation(t).createRequest(); }},
    };
    for (const auto& [name, request] : cases) {
        for (std::string token : {"", "abc.def.ghi"}) {
            auto made = request(token);
            std::vector<HTTPHeader> headers;
            for (const auto& header : made.headers()) {
                if (!(header == "Content-Length")) headers.push_back(header);
            }
            EXPECT_EQ(headers, std::vector<HTTPHeader>{HTTPHeader::jwt(token)}) << name;
            EXPECT_EQ(HTTPHeader::jwt(token).value, "sso-jwt " + token);
            EXPECT_TRUE(made.parameters().empty()) << name;
            EXPECT_EQ(made.cURL(), request(token).cURL()) << name;
        }
    }
}

}  // namespace
