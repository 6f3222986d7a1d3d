/*
 * Checks which common headers are added to a request, by reading what a local server received. The
 * request's own headers take precedence, even one that is set without a value, and a body of known
 * length determines Content-Length. The tests build POST requests with a shared helper and send
 * them through a client whose one behaviour supplies the common set.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/Behaviours/CommonHeadersBehaviour.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using TevoKit::CommonHeadersBehaviour;
using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPMethod;
using TevoKit::HTTPRequest;
using Operation = Testing::RequestOperation<void>;

struct Note {
    std::string text;
    CODABLE(Note, text)
};

class CommonHeadersBehaviourTests : public ::testing::Test {
protected:
    // What the server read for a request sent through the common headers.
    Testing::HTTPTestRequest sent(HTTPRequest request, CommonHeadersBehaviour::Headers common) {
        auto client = Testing::makeLoopbackClient({CommonHeadersBehaviour::create([common] { return common; })});
        EXPECT_TRUE(Testing::performOnMain(*client, Operation([request] { return request; })).isSuccess());
        return server.requests().back();
    }
    HTTPRequest post(std::vector<HTTPHeader> headers, HTTPBody body = HTTPBody::none()) const {
        return HTTPRequest(HTTPMethod::post(), server.url("/notes"), headers, {}, std::move(body));
    }

    Testing::HTTPTestServer server;
    const CommonHeadersBehaviour::Headers common{HTTPHeader::contentType("application/json"),
                                                 HTTPHeader::userAgent("Notes/1.0")};
};

TEST_F(CommonHeadersBehaviourTests, AddsTheCommonHeadersARequestLacks) {
    auto request = sent(post({}), common);

    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("User-Agent"), "Notes/1.0");
}

TEST_F(CommonHeadersBehaviourTests, TheRequestsOwnHeaderWinsWhateverItsCase) {
    // The name is written in lower case while the common header uses capitals. Both must count as
    // the same header, or the common value would be added beside the request's own.
    auto request = sent(post({HTTPHeader("content-type", std::string("text/plain"))}), common);

    EXPECT_EQ(request.header("Content-Type"), "text/plain");
    EXPECT_EQ(request.header("User-Agent"), "Notes/1.0");
}

TEST_F(CommonHeadersBehaviourTests, AHeaderSetWithoutAValueKeepsTheCommonOneOffTheWire) {
    // A header without a value still counts as present, so the common User-Agent is not added, and
    // the header itself is not sent either.
    auto request = sent(post({HTTPHeader(HTTPHeader::Key::userAgent(), std::nullopt)}), common);

    EXPECT_EQ(request.header("User-Agent"), std::nullopt);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
}

TEST_F(CommonHeadersBehaviourTests, ABodyThatKnowsItsLengthKeepsACommonContentLengthOut) {
    // The body {"text":"hi"} is 13 bytes long, so 13 must be sent and not the common 999, which
    // would make the server expect more than it gets.
    auto request = sent(post({}, HTTPBody::json(Note{"hi"})), {HTTPHeader::contentLength(999)});

    EXPECT_EQ(request.header("Content-Length"), "13");
    EXPECT_EQ(request.body, R"({"text":"hi"})");
}

TEST_F(CommonHeadersBehaviourTests, AnEmptyCommonSetLeavesTheRequestAsItIs) {
    auto plain = sent(post({HTTPHeader("X-Trace", std::string("1"))}), {});
    // Sends the same request through a client without behaviours as the standard for comparison.
    auto direct = Testing::performOnMain(*Testing::makeLoopbackClient({}),
                                         Operation([this] { return post({HTTPHeader("X-Trace", std::string("1"))}); }));

    ASSERT_TRUE(direct.isSuccess());
    // The last request on the server is now the direct one; the earlier one was copied into plain.
    // Comparing the complete headers would show an addition or a change made by the behaviour.
    EXPECT_EQ(plain.headers, server.requests().back().headers);
}

TEST_F(CommonHeadersBehaviourTests, AsksForTheHeadersAnewForEveryRequest) {
    // Captured by reference, so the new value reaches the second request through the same client
    // and behaviour. A set kept from the first request would send Notes/1.0 twice.
    std::string agent = "Notes/1.0";
    auto client = Testing::makeLoopbackClient({CommonHeadersBehaviour::create(
        [&] { return CommonHeadersBehaviour::Headers{HTTPHeader::userAgent(agent)}; })});
    auto request = [this] { return post({}); };

    ASSERT_TRUE(Testing::performOnMain(*client, Operation(request)).isSuccess());
    agent = "Notes/2.0";
    ASSERT_TRUE(Testing::performOnMain(*client, Operation(request)).isSuccess());

    EXPECT_EQ(server.requests().at(0).header("User-Agent"), "Notes/1.0");
    EXPECT_EQ(server.requests().at(1).header("User-Agent"), "Notes/2.0");
}

}  // namespace
