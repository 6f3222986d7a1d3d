#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Result.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/Networking/Behaviours/BaseURLBehaviour.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenOperation.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"
#include "testing/IdentityService.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/LoopbackAPIClient.hpp"

namespace IdentityTest {

using Headers = std::vector<std::pair<std::string, std::string>>;

// A request as an identity operation should put it on the wire.
struct ExpectedRequest {
    std::string method;
    std::string path;
    Headers headers;                        // besides those the transport adds itself
    std::optional<Foundation::Value> body;  // JSON; none for an empty body
};

// Operations performed through an API client whose only behaviour resolves them against the loopback identity
// service; nothing else touches the requests or the answers.
class IdentityOperationTest : public ::testing::Test {
protected:
    template <TevoKit::APIOperation Op>
    Base::Result<typename Op::Response> perform(Op operation) {
        return Testing::performOnMain(*client, std::move(operation));
    }

    // The last request the service received matches the expectation exactly: method, path without a query, the
    // headers the operation set and the JSON body member for member, with the JSON type of each value.
    void expectLastRequest(const ExpectedRequest& expected) const {
        auto requests = service.requests();
        ASSERT_FALSE(requests.empty());
        const auto& sent = requests.back();
        EXPECT_EQ(sent.method, expected.method);
        EXPECT_EQ(sent.path, expected.path);
        EXPECT_EQ(sent.query, std::nullopt);
        EXPECT_EQ(operationHeaders(sent), expected.headers);
        if (!expected.body) {
            EXPECT_EQ(sent.body, "");
            return;
        }
        auto body = Foundation::JSONSerialization::jsonObject(Foundation::Data::fromString(sent.body));
        EXPECT_EQ(body, *expected.body) << "sent " << sent.body << "\nexpected "
                                        << Testing::IdentityTokens::json(*expected.body);
    }

    // The account "ada" with the password "secret", signed in at once unless changed first.
    Testing::IdentityAccount ada() const {
        return {.username = "ada", .password = "secret", .email = "ada@example.com", .shopperId = "1001"};
    }
    // Adds the account and signs it in with its password: the partial token of a second factor or a
    // verification.
    std::string partialTokenOf(const Testing::IdentityAccount& account) {
        service.addAccount(account);
        auto status = perform(TevoKit::TokenOperation(account.username, account.password));
        return status.isSuccess() && status.value()->partialToken() ? *status.value()->partialToken() : "";
    }
    // Adds the account and gives the compact token the service issued to it.
    std::string signedInTokenOf(const Testing::IdentityAccount& account) {
        service.addAccount(account);
        return service.issueToken(account.username);
    }
    Testing::IdentityFactor sms() const {
        return {.id = "12", .type = "p_sms", .name = "Phone", .displayName = "+44 *** 123", .isDefault = true};
    }
    // The same account under another name, asking for a text message's code at sign-in.
    Testing::IdentityAccount askingForSMS(std::string username) const {
        auto account = ada();
        account.username = std::move(username);
        account.factors = {sms()};
        return account;
    }
    // The same account under another name, asking at sign-in to verify one of its two contacts.
    Testing::IdentityAccount askingForVerification(std::string username) const {
        auto account = ada();
        account.username = std::move(username);
        account.contacts = {{"42", "a***@example.com"}, {"7", "+44 *** 123"}};
        account.verificationRequired = true;
        return account;
    }

    Testing::IdentityService service;
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({TevoKit::BaseURLBehaviour::create(service.baseURL())});

private:
    static Headers operationHeaders(const Testing::HTTPTestRequest& sent) {
        Headers headers;
        for (const auto& field : sent.headers) {
            bool transports = field.hasName("Host") || field.hasName("Accept") || field.hasName("Accept-Encoding") ||
                              field.hasName("Content-Length");
            if (!transports) headers.emplace_back(field.name, field.value);
        }
        return headers;
    }
};

// The failure is the sign-in error invalidData.
inline bool isInvalidData(const Base::AnyError& error) {
    auto signIn = error.as<TevoKit::OrvaneAuthentication::Error>();
    return signIn && signIn->kind() == TevoKit::OrvaneAuthentication::Error::Kind::invalidData;
}

}  // namespace IdentityTest
