/*
 * Runs the cookie behaviour against a loopback HTTP server and checks both directions: which
 * stored cookies leave with a request, and which headers of an answer end up in storage. The
 * fixture gives one storage and a name filter to the behaviour, and the tests seed or inspect that
 * same storage around a call. Client calls cover the ordinary path. Two tests call the behaviour's
 * hooks directly, since a request that has already failed and a request URL without a host are
 * easier to hand over than to provoke.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/Behaviours/CookieManagementBehaviour.hpp"
#include "testing/Greeting.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"

namespace {

using Foundation::HTTPCookie;
using Testing::HTTPTestAnswer;
using TevoKit::CookieManagementBehaviour;
using TevoKit::HTTPHeader;
using TevoKit::HTTPRequest;

using Testing::Greeting;
using Testing::GreetingOperation;

// The defaults make a cookie that fits any path of its domain over plain HTTP, so a test spells
// out just the property that should hold the cookie back.
std::shared_ptr<HTTPCookie> cookie(std::string name, std::string value, std::string domain, std::string path = "/",
                                   bool secure = false) {
    return HTTPCookie::create({.name = std::move(name),
                               .value = std::move(value),
                               .domain = std::move(domain),
                               .path = std::move(path),
                               .secure = secure});
}

// "name=value@domain/path" for each stored cookie, in storage order.
std::vector<std::string> stored(const Foundation::HTTPCookieStorage& storage) {
    std::vector<std::string> out;
    auto cookies = storage.cookies().value();
    for (const auto& c : cookies) out.push_back(c->name() + "=" + c->value() + "@" + c->domain() + c->path());
    return out;
}

class CookieManagementBehaviourTests : public ::testing::Test {
protected:
    Base::Result<Greeting> perform(GreetingOperation operation) {
        // The client is a temporary that dies at the end of this expression, so the result has to
        // be delivered before performOnMain returns.
        return Testing::performOnMain(*Testing::makeLoopbackClient({behaviour}), std::move(operation));
    }
    GreetingOperation get(const std::string& path, std::vector<HTTPHeader> headers = {}) const {
        auto url = server.url(path);
        // The builder copies the URL and headers because the operation runs it after this function
        // has returned.
        return GreetingOperation([url, headers] {
            return HTTPRequest(TevoKit::HTTPMethod::get(), url, headers, {}, TevoKit::HTTPBody::none());
        });
    }

    Testing::HTTPTestServer server;
    std::shared_ptr<Foundation::HTTPCookieStorage> storage = Foundation::HTTPCookieStorage::create();
    // Built from the storage, so it must stay declared after it: members are initialised in
    // declaration order. The filter rejects names that start with "blocked", for cookies going out
    // as well as for those coming in.
    std::shared_ptr<CookieManagementBehaviour> behaviour = CookieManagementBehaviour::create(
        storage, [](const HTTPCookie& cookie) { return !cookie.name().starts_with("blocked"); });
};

TEST_F(CookieManagementBehaviourTests, SendsTheStoredCookiesForTheURLThatTheFilterLetsThroughInPlaceOfTheRequestsOwn) {
    // Apart from "session" and "api", each cookie breaks one condition: wrong path, secure over
    // plain HTTP, foreign domain, or a name the filter rejects.
    for (const auto& c : {cookie("session", "s1", "127.0.0.1"), cookie("api", "a1", "127.0.0.1", "/api"),
                          cookie("elsewhere", "e1", "127.0.0.1", "/other"), cookie("tls", "t1", "127.0.0.1", "/", true),
                          cookie("foreign", "f1", "sso.example"), cookie("blocked", "b1", "127.0.0.1")}) {
        storage->setCookie(c);
    }
    server.answer("GET", "/api/greeting", HTTPTestAnswer{200, {}, R"({"text":"hi"})"});

    ASSERT_TRUE(perform(get("/api/greeting", {HTTPHeader("cookie", std::string("own=1"))})).isSuccess());

    auto sent = server.requests().at(0);
    // "api" precedes "session" although it was stored later, because the cookie with the longer
    // path goes first. The request's own "own=1" is gone.
    EXPECT_EQ(sent.header("Cookie"), "api=a1; session=s1");
    // The request spelled its header "cookie", so the fields are counted without regard to case. A
    // count of 2 would mean the stored cookies were added beside the old header instead of
    // replacing it.
    EXPECT_EQ(std::count_if(sent.headers.begin(), sent.headers.end(),
                            [](const auto& field) { return field.hasName("cookie"); }),
              1);
}

TEST_F(CookieManagementBehaviourTests, LeavesTheRequestAsItWasWhenNoStoredCookieMayGo) {
    storage->setCookie(cookie("blocked", "b1", "127.0.0.1"));
    storage->setCookie(cookie("foreign", "f1", "sso.example"));
    server.answer("GET", "/greeting", HTTPTestAnswer{200, {}, R"({"text":"hi"})"});

    (void)perform(get("/greeting", {HTTPHeader("Cookie", std::string("own=1"))}));
    (void)perform(get("/greeting"));

    EXPECT_EQ(server.requests().at(0).header("Cookie"), "own=1");
    // With nothing to send and no header of its own, the request gets no Cookie field at all, not
    // an empty one.
    EXPECT_EQ(server.requests().at(1).header("Cookie"), std::nullopt);
}

TEST_F(CookieManagementBehaviourTests, AFailedRequestPassesUnchanged) {
    storage->setCookie(cookie("session", "s1", "127.0.0.1"));
    std::optional<TevoKit::APIBehaviour::RequestResult> handedOn;
    // The callback writes to a local and is checked right after the call, so the hook has to hand
    // the result on before it returns.
    behaviour->operationWillBegin(
        nullptr, TevoKit::AnyAPIOperation(get("/greeting")),
        TevoKit::APIBehaviour::RequestResult(Foundation::URLError(Foundation::URLError::Code::badURL)),
        [&](TevoKit::APIBehaviour::RequestResult result) { handedOn = std::move(result); });

    ASSERT_TRUE(handedOn.has_value());
    EXPECT_EQ(handedOn->error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::badURL);
}

TEST_F(CookieManagementBehaviourTests, StoresTheCookieHeadersOfAnAnswerForTheRequestsHostEvenAfterAFailedResult) {
    // Both seeds are named "x" but differ in path. The answer's "x" arrives with path "/", so it
    // replaces "old" and leaves "deeper" alone.
    storage->setCookie(cookie("x", "old", "127.0.0.1"));
    storage->setCookie(cookie("x", "deeper", "127.0.0.1", "/api"));
    server.answer("GET", "/greeting",
                  HTTPTestAnswer{200,
                                 {{"Cookie", "x=abc=def"},
                                  {"cookie", "flag"},
                                  {"Cookie", "empty="},
                                  {"Set-Cookie", "ignored=1"},
                                  {"Cookie", "blocked=1"},
                                  {"Cookie", "=nameless"}},
                                 "not json"});

    // The body cannot be decoded, which fails the operation although a complete answer with
    // headers has arrived.
    EXPECT_TRUE(perform(get("/greeting")).isFailure());

    // The value is what follows the first "=", so "x=abc=def" gives "abc=def". A header without
    // "=" becomes both name and value, as with "flag", and "empty=" keeps an empty value. The
    // nameless, the blocked and the Set-Cookie entries leave no trace.
    EXPECT_EQ(stored(*storage), (std::vector<std::string>{"x=deeper@127.0.0.1/api", "x=abc=def@127.0.0.1/",
                                                          "flag=flag@127.0.0.1/", "empty=@127.0.0.1/"}));
}

TEST_F(CookieManagementBehaviourTests, StoresNothingWithoutAnAnswerOrAHost) {
    std::optional<Foundation::URL> closed;
    {
        // Leaving this scope destroys the server, so the URL taken from it points to a port where
        // nothing answers any more.
        Testing::HTTPTestServer gone;
        closed = gone.url("/greeting");
    }
    EXPECT_TRUE(perform(GreetingOperation(*closed)).isFailure());

    // Without a host there is no domain to store the cookie under. The operation passed below does
    // have one, so the test also shows that the host is taken from the request argument.
    const HTTPRequest relative(TevoKit::HTTPMethod::get(), *Foundation::URL::create("/greeting"), {}, {},
                               TevoKit::HTTPBody::none());
    behaviour->operationCompleted(nullptr, TevoKit::AnyAPIOperation(get("/greeting")), relative,
                                  TevoKit::HTTPResponse(200, {HTTPHeader("Cookie", std::string("x=1"))}),
                                  TevoKit::AnyAPIResult(Base::Result<void>()));

    EXPECT_TRUE(storage->cookies()->empty());
}

}  // namespace
