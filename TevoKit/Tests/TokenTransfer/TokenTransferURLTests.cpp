/*
 * Checks how a transfer key is decoded and how it is placed, with a route's application and path,
 * into the query of a start address. The address tests compare exact strings, so the order of the
 * items and their percent-encoding are fixed here too.
 */
#include "TevoKit/Sources/TokenTransfer/TokenTransferURL.hpp"

#include <gtest/gtest.h>

#include "testing/JSONDecoding.hpp"

namespace {

using TevoKit::ExternalWebAppRoute;
using TevoKit::tokenTransferUrl;
using TevoKit::TransferToken;

TEST(TransferTokenTests, ReadsTheKeyOfDataAndIgnoresTheRest) {
    EXPECT_EQ(Testing::decodeJSON<TransferToken>(R"({"code":1,"data":{"key":"K","expires":60}})"), TransferToken{"K"});
    EXPECT_TRUE(Testing::decodingErrorOf<TransferToken>(R"({"key":"K"})"));
    EXPECT_TRUE(Testing::decodingErrorOf<TransferToken>(R"({"data":{"value":"K"}})"));
}

TEST(TokenTransferURLTests, ReplacesTheWholeQueryAndKeepsTheRest) {
    auto url = tokenTransferUrl("https://sso.example.com:8443/sso/start?old=1&x=2#top", TransferToken{"K"},
                                ExternalWebAppRoute::billing());

    ASSERT_TRUE(url);
    // Port, path and fragment survive, while old=1 and x=2 are both dropped.
    EXPECT_EQ(url->absoluteString(),
              "https://sso.example.com:8443/sso/start?jwt_transfer=K&app=account&path=billing#top");
}

TEST(TokenTransferURLTests, TheRoutesGiveTheirApplicationAndPath) {
    // The help route has an empty application, yet its item stays as "app=", so the query keeps
    // three items. The slash in orders/12 is left as it is, being allowed in a query.
    struct Case {
        ExternalWebAppRoute route;
        const char* query;
    } cases[] = {
        {ExternalWebAppRoute::billing(), "jwt_transfer=K&app=account&path=billing"},
        {ExternalWebAppRoute::help(), "jwt_transfer=K&app=&path=help"},
        {ExternalWebAppRoute::paymentMethods(), "jwt_transfer=K&app=account&path=payment-methods"},
        {ExternalWebAppRoute::products(), "jwt_transfer=K&app=account&path=products"},
        {ExternalWebAppRoute::security(), "jwt_transfer=K&app=account&path=security"},
        {ExternalWebAppRoute{ExternalWebAppRoute::Application("shop"), "orders/12"},
         "jwt_transfer=K&app=shop&path=orders/12"},
    };
    for (const auto& [route, query] : cases) {
        EXPECT_EQ(tokenTransferUrl("https://sso.example.com/", TransferToken{"K"}, route)->query(), query) << query;
    }
}

TEST(TokenTransferURLTests, ValuesAreEncodedSoThatNoneAddsOrChangesAnItem) {
    // Each value holds characters that would break the query if left raw: & would start another
    // item and # would end the query. The expected text has & as %26, = as %3D, + as %2B, # as
    // %23, a space as %20, and é as its two UTF-8 bytes, %C3%A9.
    ExternalWebAppRoute route{ExternalWebAppRoute::Application("a&app=evil"), "p=1+2#frag"};

    auto url = tokenTransferUrl("https://sso.example.com/", TransferToken{"K y&z=é"}, route);

    ASSERT_TRUE(url);
    EXPECT_EQ(url->query(), "jwt_transfer=K%20y%26z%3D%C3%A9&app=a%26app%3Devil&path=p%3D1%2B2%23frag");
    // An unencoded # in the path would have shown up here as the fragment "frag".
    EXPECT_EQ(url->fragment(), std::nullopt);
}

TEST(TokenTransferURLTests, AnAddressThatDoesNotParseGivesNone) {
    // A space in the host and an unclosed bracket around an IPv6 address each make parsing fail,
    // and the caller gets nullopt.
    EXPECT_EQ(tokenTransferUrl("http://exa mple.com/", TransferToken{"K"}, ExternalWebAppRoute::help()), std::nullopt);
    EXPECT_EQ(tokenTransferUrl("http://[::1/", TransferToken{"K"}, ExternalWebAppRoute::help()), std::nullopt);
}

}  // namespace
