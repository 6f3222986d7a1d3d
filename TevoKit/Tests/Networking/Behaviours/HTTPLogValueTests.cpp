/*
 * Compares the text that requests, responses and URLs produce for the log. Every log value has an
 * external form, in which hidden parts read "<private>", and an internal form that keeps the full
 * text. Most cases use a configuration that is as open as it can be for the data at hand, so what
 * remains hidden there is hidden by a rule the configuration cannot lift.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/Behaviours/HTTPLogValue.hpp"

namespace {

using TevoKit::HTTPHeader;
using TevoKit::HTTPRequest;
using TevoKit::HTTPResponse;
using TevoKit::LogModifier;
using Allowed = TevoKit::HTTPLoggingConfig::Allowed;

const auto url = *Foundation::URL::create("https://sso.example/v1/api/token");
// Uses the URL above in its own initialiser, so the two must keep this order.
const HTTPRequest plain(TevoKit::HTTPMethod::get(), url, {}, {}, TevoKit::HTTPBody::none());
const Allowed showingAll({TevoKit::HTTPHeaderKey("Set-Cookie"), TevoKit::HTTPHeaderKey("Content-Type")}, {},
                         LogModifier::public_());

TEST(HTTPLogValueTests, AResponseShowsItsBodyPrivatelyWhenEmptyAndAsNilWhenAbsent) {
    struct Case {
        std::optional<Foundation::Data> data;
        const char* body;
    };
    // An empty body is still a body and reads as private even under the public modifier, while
    // "<nil>" is kept for a response that has none.
    const Case cases[] = {{Foundation::Data(), "<private>"}, {std::nullopt, "<nil>"}};
    for (const auto& c : cases) {
        auto value = TevoKit::logValue(HTTPResponse(404, {}, c.data), plain, showingAll);
        EXPECT_EQ(
            value.external(),
            std::string("RESPONSE:\nURL: https://sso.example/v1/api/token\nCode: 404\nNo Headers\nBody: ") + c.body);
    }
}

// Set-Cookie is on the allowed list here, yet its value stays hidden.
TEST(HTTPLogValueTests, HeadersWithoutValuesAreDroppedAndACookieBeingSetStaysHidden) {
    auto value = TevoKit::logValue(HTTPResponse(200, {HTTPHeader("Set-Cookie", std::string("auth_idp=eyJ.x.y; Path=/")),
                                                      HTTPHeader("Content-Type", std::nullopt)}),
                                   plain, showingAll);
    EXPECT_EQ(value.external(),
              "RESPONSE:\nURL: https://sso.example/v1/api/token\nCode: 200\n"
              "Header: Set-Cookie: <private>\nBody: <nil>");

    auto valueless =
        TevoKit::logValue(HTTPResponse(200, {HTTPHeader("Content-Type", std::nullopt)}), plain, showingAll);
    // "No Headers" is for an empty list. Here a header exists but has no value, so the header
    // section comes out as a blank line.
    EXPECT_EQ(valueless.external(), "RESPONSE:\nURL: https://sso.example/v1/api/token\nCode: 200\n\nBody: <nil>");
}

TEST(HTTPLogValueTests, AURLShowsNeitherItsPasswordNorSecretQueryValues) {
    struct Case {
        const char* url;
        const char* shown;
    };
    // Parameter names are compared in decoded form but printed as written, so "Access%5FToken"
    // matches as "Access_Token" and keeps its escape. A bare "password" has no value to hide, and
    // an "@" in the path does not make the text before it a login.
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
        // The internal form returns the URL unaltered, secrets included.
        EXPECT_EQ(value.internal(), c.url);
    }
}

TEST(HTTPLogValueTests, TheRequestAddressCarriesItsParametersWithSecretsHidden) {
    HTTPRequest request(
        TevoKit::HTTPMethod::get(), url, {},
        {TevoKit::HTTPParameter("page", std::string("2")), TevoKit::HTTPParameter("id_token", std::string("abc"))},
        TevoKit::HTTPBody::none());
    EXPECT_EQ(TevoKit::logValue(request, showingAll).external(),
              "REQUEST:\nGET: https://sso.example/v1/api/token?id_token=<private>&page=2\nNo Headers\nBody: <nil>");
}

}  // namespace
