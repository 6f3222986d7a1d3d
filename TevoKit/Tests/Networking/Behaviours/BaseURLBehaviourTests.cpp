/*
 * Checks how a request's address is completed from a base URL, by looking at the path and query
 * that reach a local server. Each address is sent through a new client with the behaviours under
 * test, so a wrongly resolved address shows up as a failed call or a different path. The base is
 * asked for per request, and not at all for a request that could not be built.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/Behaviours/BaseURLBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/CommonHeadersBehaviour.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using Foundation::URL;
using TevoKit::BaseURLBehaviour;
using TevoKit::HTTPRequest;
using Operation = Testing::RequestOperation<void>;

// Dereferences the result without a check, so the text must be a valid URL reference.
URL relative(const char* text) {
    return *URL::create(text);
}

class BaseURLBehaviourTests : public ::testing::Test {
protected:
    // The path and query the server saw for a call of the reference with the behaviours.
    std::string sentFor(const URL& reference, TevoKit::APIClient::Behaviours behaviours) {
        // The server keeps its requests over several calls in one test. Comparing the count before
        // and after makes sure that the last entry belongs to this call and is not left over from
        // an earlier one.
        auto before = server.requests().size();
        auto result = Testing::performOnMain(*Testing::makeLoopbackClient(std::move(behaviours)), Operation(reference));
        EXPECT_TRUE(result.isSuccess()) << reference.absoluteString();
        if (server.requests().size() != before + 1) return "<not sent>";
        auto sent = server.requests().back();
        return sent.path + (sent.query ? "?" + *sent.query : "");
    }

    Testing::HTTPTestServer server;
};

TEST_F(BaseURLBehaviourTests, ResolvesAReferenceWithoutAHostAgainstTheBase) {
    struct Case {
        const char* base;
        const char* reference;
        const char* sent;
    };
    // In the last case "token" takes the place of "v2", since a relative path replaces whatever
    // follows the last slash of the base.
    const Case cases[] = {
        {"/service/v2", "/v1/api/token", "/v1/api/token"},               // the base's own path is dropped
        {"/service/", "v1/api/token?x=1", "/service/v1/api/token?x=1"},  // joined after the base's last "/"
        {"/service/v2", "token", "/service/token"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(sentFor(relative(test.reference), {BaseURLBehaviour::create(server.url(test.base))}), test.sent)
            << test.base << " + " << test.reference;
    }
}

TEST_F(BaseURLBehaviourTests, LeavesAnAddressWithAHostAsItIs) {
    // Nothing is expected to answer at this address, so the call would fail if the base were
    // applied to a URL that already has a host.
    auto elsewhere = *URL::create("http://127.0.0.1:1/elsewhere/");

    EXPECT_EQ(sentFor(server.url("/direct"), {BaseURLBehaviour::create(elsewhere)}), "/direct");
}

TEST_F(BaseURLBehaviourTests, OfTwoBaseBehavioursTheFirstOneWins) {
    auto elsewhere = *URL::create("http://127.0.0.1:1/");

    // The first behaviour gives the reference a host, and the second then leaves it alone because
    // it has one.
    EXPECT_EQ(sentFor(relative("/v1/api/token"),
                      {BaseURLBehaviour::create(server.baseURL()), BaseURLBehaviour::create(elsewhere)}),
              "/v1/api/token");
}

TEST_F(BaseURLBehaviourTests, AsksForTheBaseAnewForEveryRequest) {
    // The lambda captures this string by reference, so the same behaviour picks up the later
    // change. The closing slash matters: without it "token" would replace "staging" instead of
    // following it.
    std::string environment = "/staging/";
    auto behaviour = BaseURLBehaviour::create([&] { return server.url(environment); });

    EXPECT_EQ(sentFor(relative("token"), {behaviour}), "/staging/token");
    environment = "/production/";
    EXPECT_EQ(sentFor(relative("token"), {behaviour}), "/production/token");
}

class Unbuildable final : public Base::Error {
public:
    std::string description() const override { return "unbuildable"; }
};

TEST_F(BaseURLBehaviourTests, ARequestThatFailedToBuildPassesWithoutAskingForTheBaseOrTheHeaders) {
    // Both providers raise the same counter, so zero at the end covers the base and the headers
    // alike.
    int asked = 0;
    auto client = Testing::makeLoopbackClient({
        BaseURLBehaviour::create([&] {
            ++asked;
            return server.baseURL();
        }),
        TevoKit::CommonHeadersBehaviour::create([&] {
            ++asked;
            return TevoKit::CommonHeadersBehaviour::Headers{};
        }),
    });

    auto result = Testing::performOnMain(*client, Operation([]() -> HTTPRequest { throw Unbuildable(); }));

    // The original error reaches the caller through both behaviours without being replaced.
    EXPECT_TRUE(result.error()->is<Unbuildable>());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
