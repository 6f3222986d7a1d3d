/*
 * Checks the text that requests, responses and URLs turn into for logging, above all that secrets
 * stay out of it. A log value has an external form, in which parts are replaced by a private mark,
 * and an internal one, which the URL test expects in full. What may show is set by allowed
 * headers, allowed body paths and a modifier for the body, but a name that holds a secret word
 * overrides all three.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLogValue.hpp"

namespace {

using Foundation::Value;
using TevoKit::HTTPHeader;
using TevoKit::HTTPRequest;
using TevoKit::HTTPResponse;
using TevoKit::LogModifier;
using Allowed = TevoKit::HTTPLoggingConfig::Allowed;

const auto url = *Foundation::URL::create("https://sso.example/v1/api/token");
// A response is logged together with its request, which is where the URL in the expected text
// comes from.
const HTTPRequest plain(TevoKit::HTTPMethod::get(), url, {}, {}, TevoKit::HTTPBody::none());
// Allows Set-Cookie on purpose, so that a test can show it is hidden even then.
const Allowed showingAll({TevoKit::HTTPHeaderKey("Set-Cookie"), TevoKit::HTTPHeaderKey("Content-Type")}, {},
                         LogModifier::public_());

TEST(HTTPLogValueTests, AResponseShowsItsBodyPrivatelyWhenEmptyAndAsNilWhenAbsent) {
    struct Case {
        std::optional<Foundation::Data> data;
        const char* body;
    };
    // An empty body is still a body and is marked private even under the public modifier; only an
    // absent one is shown as nil.
    const Case cases[] = {{Foundation::Data(), "<private>"}, {std::nullopt, "<nil>"}};
    for (const auto& c : cases) {
        auto value = TevoKit::logValue(HTTPResponse(404, {}, c.data), plain, showingAll);
        EXPECT_EQ(
            value.external(),
            std::string("RESPONSE:\nURL: https://sso.example/v1/api/token\nCode: 404\nNo Headers\nBody: ") + c.body);
    }
}

TEST(HTTPLogValueTests, HeadersWithoutValuesAreDroppedAndACookieBeingSetStaysHidden) {
    auto value = TevoKit::logValue(HTTPResponse(200, {HTTPHeader("Set-Cookie", std::string("auth_idp=eyJ.x.y; Path=/")),
                                                      HTTPHeader("Content-Type", std::nullopt)}),
                                   plain, showingAll);
    EXPECT_EQ(value.external(),
              "RESPONSE:\nURL: https://sso.example/v1/api/token\nCode: 200\n"
              "Header: Set-Cookie: <private>\nBody: <nil>");

    // With its one header dropped the response shows an empty line, not the No Headers text, which
    // stands for a list that was empty from the start.
    auto valueless =
        TevoKit::logValue(HTTPResponse(200, {HTTPHeader("Content-Type", std::nullopt)}), plain, showingAll);
    EXPECT_EQ(valueless.external(), "RESPONSE:\nURL: https://sso.example/v1/api/token\nCode: 200\n\nBody: <nil>");
}

TEST(HTTPLogValueTests, AURLShowsNeitherItsPasswordNorSecretQueryValues) {
    struct Case {
        const char* url;
        const char* shown;
    };
    // Only the secret value is replaced: the user name, the other parameters, the fragment and the
    // spelling of the names stay as written. An empty value after an equals sign is still marked,
    // but a name without one has nothing to hide. An at sign in the path does not start a
    // password.
    const Case cases[] = {
        {"https://sso.example/a?page=2", "https://sso.example/a?page=2"},
        {"https://ann:pw@sso.example/a", "https://ann:<private>@sso.example/a"},
        {"https://ann@sso.example/a", "https://ann@sso.example/a"},
        {"https://sso.example/a?jwt_transfer=K&app=account&Access%5FToken=T#top",
         "https://sso.example/a?jwt_transfer=<private>&app=account&Access%5FToken=<private>#top"},
        {"https://sso.example/a?password", "https://sso.example/a?password"},
        {"https://sso.example/mail@host?x=1", "https://sso.example/mail@host?x=1"},
        {"/v1/api/token?token=", "/v1/api/token?token=<private>"},
    };
    for (const auto& c : cases) {
        auto value = TevoKit::logValue(*Foundation::URL::create(c.url));
        EXPECT_EQ(value.external(), c.shown);
        // The internal form must keep the address unchanged, secrets included.
        EXPECT_EQ(value.internal(), c.url);
    }
}

TEST(HTTPLogValueTests, TheRequestAddressCarriesItsParametersWithSecretsHidden) {
    // The parameters are given as page and then id_token but expected the other way round, so the
    // text also fixes their order.
    HTTPRequest request(
        TevoKit::HTTPMethod::get(), url, {},
        {TevoKit::HTTPParameter("page", std::string("2")), TevoKit::HTTPParameter("id_token", std::string("abc"))},
        TevoKit::HTTPBody::none());
    EXPECT_EQ(TevoKit::logValue(request, showingAll).external(),
              "REQUEST:\nGET: https://sso.example/v1/api/token?id_token=<private>&page=2\nNo Headers\nBody: <nil>");
}

// Public body logging with every header allowed: a name holding a secret word hides its value wherever it
// stands, whatever is allowed; another name shows.
TEST(HTTPLogValueTests, ANameHoldingASecretWordHidesItsValueAsHeaderJSONKeyAndQueryName) {
    struct Case {
        const char* name;
        bool hidden;
    };
    const Case cases[] = {
        {"Authorization", true}, {"X-Session-Token", true}, {"Cookie", true},     {"x-client-SECRET", true},
        {"X-Jwt", true},         {"Password-Hint", true},   {"Set-Cookie", true}, {"Proxy-Authorization", true},
        {"X-Request-Id", false}, {"Accept", false},
    };
    const std::string value = "Bearer v-1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TevoKit::HTTPHeaderKey key(c.name);
        // Allows the name both as a header and as a body path, so a hidden value can only be due
        // to the name itself.
        const Allowed allowed({key}, {c.name}, LogModifier::public_());
        const auto body = Foundation::JSONSerialization::data(Value::Object{{c.name, value}, {"n", 1}});
        // The body is a function that opens a new stream at each call, since the same request is
        // logged twice below.
        HTTPRequest request(TevoKit::HTTPMethod::post(), url, {HTTPHeader(c.name, value)},
                            {TevoKit::HTTPParameter(c.name, value)},
                            TevoKit::HTTPBody([body] { return TevoKit::HTTPInputStream::create(body); }));
        HTTPResponse response(200, {HTTPHeader(c.name, value)}, body);
        for (const auto& shown : {TevoKit::logValue(request, allowed).external(),
                                  TevoKit::logValue(response, request, allowed).external()}) {
            // Looks for the end of the value only, because the space in it may be encoded in the
            // URL. For a secret name this covers header, body and query at once; for another name
            // one place that shows it is enough.
            EXPECT_EQ(shown.find("v-1") == std::string::npos, c.hidden) << shown;
            // The harmless member must show in each text, or a body left out altogether would pass
            // as well hidden.
            EXPECT_NE(shown.find("\"n\" : 1"), std::string::npos) << shown;
        }
    }
}

// Rendered in linear time (bench/HTTPParsing.cpp); here what a body past the object's index size shows.
TEST(HTTPLogValueTests, ABodyOfManyMembersShowsWhatItsSideAllowsButNoSecret) {
    Value::Object object;
    // Adds 2,000 plain members and, at every hundredth, a token member, so 20 secrets lie spread
    // from token0 to token1900.
    for (int i = 0; i < 2'000; ++i) {
        object.set("k" + std::to_string(i), i);
        if (i % 100 == 0) object.set("token" + std::to_string(i), "t-" + std::to_string(i));
    }
    // A dotted path such as user.name reaches into this object, and the password shows that nested
    // names are judged too.
    object.set("user", Value::Object{{"name", "ann"}, {"password", "pw-1"}});
    const HTTPResponse response(200, {}, Foundation::JSONSerialization::data(object));
    struct Case {
        const char* name;
        Allowed allowed;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // The public case shows all but the secrets. In the other the body is private and only the
    // listed paths show; token0 and user.password are listed as well and still have to stay
    // hidden.
    const Case cases[] = {
        {"public", Allowed({}, {}, LogModifier::public_()), {"\"k0\" : 0", "\"k1999\" : 1999", "ann"}, {"t-", "pw-1"}},
        {"allowed paths",
         Allowed({}, {"k1999", "user.name", "token0", "user.password"}, LogModifier::private_()),
         {"\"k1999\" : 1999", "ann"},
         {"\"k0\" : 0", "t-", "pw-1"}},
    };
    for (const auto& c : cases) {
        auto shown = TevoKit::logValue(response, plain, c.allowed).external();
        for (const auto& text : c.shown) EXPECT_NE(shown.find(text), std::string::npos) << c.name << ": " << text;
        for (const auto& text : c.hidden) EXPECT_EQ(shown.find(text), std::string::npos) << c.name << ": " << text;
    }
}

}  // namespace
