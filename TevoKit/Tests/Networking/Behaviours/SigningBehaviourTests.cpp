/*
 * Sends plain, bearer and JWT operations through a client that holds both signing behaviours, and
 * checks the headers that reach the server. The operation's type decides which behaviour signs it.
 * The token and version come from callbacks that read the fixture's fields and count how often
 * they are asked, so a test can change a value between calls and also see when it was not needed.
 * A missing token or a request that fails to build must end the call before anything is sent.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/Behaviours/BearerSigningBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/JWTSigningBehaviour.hpp"
#include "TevoKit/Sources/Networking/Errors/APIAuthenticationError.hpp"
#include "TevoKit/Sources/Networking/Operations/SignedOperation.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using TevoKit::APIAuthenticationError;
using TevoKit::HTTPHeader;
using TevoKit::HTTPRequest;
using Text = std::optional<std::string>;

struct BearerOperation : Testing::RequestOperation<void>, TevoKit::BearerSignedOperation {
    using RequestOperation::RequestOperation;
};
struct JWTOperation : Testing::RequestOperation<void>, TevoKit::JWTSignedOperation {
    using RequestOperation::RequestOperation;
};

}  // namespace

BASE_TYPE_NAME(BearerOperation, "BearerOperation");
BASE_TYPE_NAME(JWTOperation, "JWTOperation");

namespace {

enum class Kind { plain, bearer, jwt };

class Unbuildable final : public Base::Error {
public:
    std::string description() const override { return "unbuildable"; }
};

class SigningBehaviourTests : public ::testing::Test {
protected:
    struct Signed {
        Base::Result<void> result;
        // Empty when the call ended without a request reaching the server.
        std::optional<Testing::HTTPTestRequest> sent;
    };

    // A call of an operation of the kind through both signing behaviours, with the request's own headers.
    Signed call(Kind kind, std::vector<HTTPHeader> headers) {
        // The operation is given a function rather than a finished request; it holds its own copy
        // of the headers and builds the request when called.
        auto make = [this, headers] {
            return HTTPRequest(TevoKit::HTTPMethod::get(), server.url("/me"), headers, {}, TevoKit::HTTPBody::none());
        };
        auto before = server.requests().size();
        Base::Result<void> result;
        // Each kind is a type of its own, and the type is what the behaviours go by, so the
        // operation cannot be chosen at run time without a branch for each.
        switch (kind) {
            case Kind::plain:
                result = Testing::performOnMain(*client, Testing::RequestOperation<void>(make));
                break;
            case Kind::bearer:
                result = Testing::performOnMain(*client, BearerOperation(make));
                break;
            case Kind::jwt:
                result = Testing::performOnMain(*client, JWTOperation(make));
                break;
        }
        // No new request means the call failed earlier; the last entry would then belong to a
        // previous call and must not be returned.
        if (server.requests().size() == before) return {result, std::nullopt};
        return {result, server.requests().back()};
    }

    Testing::HTTPTestServer server;
    Text token = "t0k3n";
    Text version = "4.2.1";
    int tokenAsked = 0;
    int versionAsked = 0;
    // Both behaviours count token requests in the same field, so a 1 after a JWT call also shows
    // that the bearer behaviour did not ask. The callbacks read the fields when they are called,
    // not when the client is built.
    std::shared_ptr<TevoKit::APIClient> client = Testing::makeLoopbackClient({
        TevoKit::BearerSigningBehaviour::create([this] {
            ++tokenAsked;
            return token;
        }),
        TevoKit::JWTSigningBehaviour::create(
            [this] {
                ++tokenAsked;
                return token;
            },
            [this] {
                ++versionAsked;
                return version;
            }),
    });
};

TEST_F(SigningBehaviourTests, SignsOnlyTheOperationsThatAskForIt) {
    struct Case {
        const char* name;
        Kind kind;
        std::vector<HTTPHeader> own;
        // Token and version are what the callbacks give; authorization and app are the header
        // values expected at the server, empty when the header must be absent.
        Text token, version;
        Text authorization, app;
        int tokenAsked, versionAsked;
    };
    // A header the request already has wins whatever the case of its name, and its callback is
    // then not asked. An empty version counts as a missing one: the callback is asked once, but no
    // app header is sent and the call still succeeds.
    const Case cases[] = {
        {"plain", Kind::plain, {}, "t0k3n", "4.2.1", std::nullopt, std::nullopt, 0, 0},
        {"bearer", Kind::bearer, {}, "t0k3n", "4.2.1", "Bearer t0k3n", std::nullopt, 1, 0},
        {"bearer, own authorization",
         Kind::bearer,
         {HTTPHeader("authorization", std::string("Basic x"))},
         "t0k3n",
         "4.2.1",
         "Basic x",
         std::nullopt,
         0,
         0},
        {"jwt", Kind::jwt, {}, "t0k3n", "4.2.1", "sso-jwt t0k3n", "4.2.1", 1, 1},
        {"jwt, no version", Kind::jwt, {}, "t0k3n", std::nullopt, "sso-jwt t0k3n", std::nullopt, 1, 1},
        {"jwt, empty version", Kind::jwt, {}, "t0k3n", "", "sso-jwt t0k3n", std::nullopt, 1, 1},
        {"jwt, own headers",
         Kind::jwt,
         {HTTPHeader("AUTHORIZATION", std::string("sso-jwt mine")), HTTPHeader("x-tevo-app", std::string("9"))},
         "t0k3n",
         "4.2.1",
         "sso-jwt mine",
         "9",
         0,
         0},
    };
    for (const auto& test : cases) {
        token = test.token;
        version = test.version;
        // The counters belong to the fixture and would otherwise add up over the cases.
        tokenAsked = versionAsked = 0;
        auto signedCall = call(test.kind, test.own);

        ASSERT_TRUE(signedCall.result.isSuccess()) << test.name;
        // Stops the test here if nothing was sent, as the next lines read the request.
        ASSERT_TRUE(signedCall.sent) << test.name;
        EXPECT_EQ(signedCall.sent->header("Authorization"), test.authorization) << test.name;
        EXPECT_EQ(signedCall.sent->header("X-Tevo-App"), test.app) << test.name;
        EXPECT_EQ(tokenAsked, test.tokenAsked) << test.name;
        EXPECT_EQ(versionAsked, test.versionAsked) << test.name;
    }
}

TEST_F(SigningBehaviourTests, AMissingOrEmptyTokenFailsTheRequestBeforeItIsSent) {
    for (Kind kind : {Kind::bearer, Kind::jwt}) {
        // An absent and an empty token must end alike, in the same authentication error.
        for (Text missing : {Text(), Text("")}) {
            token = missing;
            versionAsked = 0;
            auto signedCall = call(kind, {});

            ASSERT_TRUE(signedCall.result.isFailure());
            EXPECT_EQ(*signedCall.result.error()->as<APIAuthenticationError>(),
                      APIAuthenticationError::authenticationRequired());
            EXPECT_FALSE(signedCall.sent);
            // For a JWT operation this fixes the order: the token is asked for first, and without
            // one the version is not asked for at all.
            EXPECT_EQ(versionAsked, 0);
        }
    }
}

TEST_F(SigningBehaviourTests, ARequestThatFailedToBuildPassesAsThatFailure) {
    // Throws when the request is built, so there is nothing to sign; the error must arrive with
    // its own type and neither callback may be called.
    auto unbuildable = []() -> HTTPRequest { throw Unbuildable(); };

    EXPECT_TRUE(Testing::performOnMain(*client, BearerOperation(unbuildable)).error()->is<Unbuildable>());
    EXPECT_TRUE(Testing::performOnMain(*client, JWTOperation(unbuildable)).error()->is<Unbuildable>());
    EXPECT_EQ(tokenAsked, 0);
    EXPECT_EQ(versionAsked, 0);
}

TEST_F(SigningBehaviourTests, AChangedTokenReachesTheNextRequest) {
    ASSERT_TRUE(call(Kind::bearer, {}).sent);
    // The client stays the same, so a token remembered from the first call would show up in the
    // second header.
    token = "renewed";

    EXPECT_EQ(call(Kind::bearer, {}).sent->header("Authorization"), "Bearer renewed");
}

}  // namespace
