#include "TevoKit/Sources/SSO/TokenBox.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "TevoKit/Tests/Storage/FileStoreFixture.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using Foundation::Value;
using Testing::IdentityTokens;
using TevoKit::SSOToken;
using TevoKit::TokenBox;

class TokenBoxTests : public StorageTests::FileStoreFixture {
protected:
    // A new store object on a new memory store, as after a relaunch.
    std::shared_ptr<TevoKit::BinaryDataStore> makeStore() {
        return TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Store", fileManager, directory(),
                                    log.logger());
    }
    static Value record(const std::string& shopperId) {
        return IdentityTokens::tokenRecord(1, IdentityTokens::jwt(IdentityTokens::payload(shopperId, 7)),
                                           IdentityTokens::infotoken(IdentityTokens::info("zoë", "Zoë", "日本")));
    }
    static SSOToken token(const std::string& shopperId) {
        return Testing::decodeJSON<SSOToken>(IdentityTokens::json(record(shopperId)));
    }
};

TEST_F(TokenBoxTests, TheStoredTokenComesBackUnchangedAfterARelaunch) {
    makeStore()->upsert(TokenBox(token("1")));
    makeStore()->upsert(TokenBox(token("2")));

    auto restored = makeStore()->item<TokenBox>();

    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, TokenBox(token("2")));
    EXPECT_EQ(restored->token.data.raw(), token("2").data.raw());
    auto file = Foundation::PropertyListSerialization::propertyList(fileManager->contents(folder() / "TokenBox.plist"));
    EXPECT_EQ(file, Value(Value::Array{Value::Object{{"token", record("2")}}}));
}

TEST_F(TokenBoxTests, TheRecordNeedsItsTokenKey) {
    EXPECT_EQ(Testing::decodingErrorOf<TokenBox>("{}")->kind(), Foundation::DecodingError::Kind::keyNotFound);
    EXPECT_EQ(TokenBox(token("1")).id.rawValue, "0");
}

}  // namespace
