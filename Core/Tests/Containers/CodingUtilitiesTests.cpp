/*
 * Checks how the small coding helpers look in JSON, by encoding to text and decoding from text.
 * Wrappers vanish into their raw value, run-time keys become field names, and `CodableBox` adds an
 * object around its value. `encodeJSON` and `decodeJSON` carry each value through a fresh encoder
 * or decoder, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "Core/Sources/Core/Containers/AnyCodingKey.hpp"
#include "Core/Sources/Core/Containers/CodableBox.hpp"
#include "Core/Sources/Core/Containers/Identifier.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace {

using Foundation::Data;

struct User {
    Core::Identifier<User> id;
    CODABLE(User, id)
};

struct Level : Core::Cloak<Level, int> {
    using Cloak::Cloak;
};

template <class T>
std::string encodeJSON(const T& value) {
    return Foundation::JSONEncoder().encode(value).toString();
}
template <class T>
T decodeJSON(const std::string& json) {
    return Foundation::JSONDecoder().decode<T>(Data::fromString(json));
}

TEST(CloakCoding, codesTheBareRawValue) {
    EXPECT_EQ(encodeJSON(User{"abc"}), R"({"id":"abc"})");
    EXPECT_EQ(encodeJSON(std::vector<Core::Identifier<User>>{"abc"}), R"(["abc"])");
    EXPECT_EQ(decodeJSON<User>(R"({"id":"xyz"})").id, Core::Identifier<User>("xyz"));
    EXPECT_EQ(decodeJSON<std::vector<Level>>("[3]").front(), Level(3));
    // A quoted "3" is not converted to a number, so the wrapper is as strict as a plain int.
    EXPECT_THROW(decodeJSON<std::vector<Level>>(R"(["3"])"), Foundation::DecodingError);
}

TEST(AnyCodingKey, fromAnIntegerGetsItsDecimalTextAndFromTextNoInteger) {
    Core::AnyCodingKey negative(-3);
    EXPECT_EQ(negative.stringValue, "-3");
    EXPECT_EQ(negative.intValue, -3);
    Core::AnyCodingKey text("3");
    EXPECT_EQ(text.stringValue, "3");
    // Text that reads as a number still gets no integer; only a key made from an integer has one.
    EXPECT_EQ(text.intValue, std::nullopt);
    Core::AnyCodingKey copy(Foundation::CodingKey::index(2));
    EXPECT_EQ(copy.intValue, 2);
    EXPECT_EQ(negative.description(), R"(AnyCodingKey(stringValue: "-3", intValue: -3))");
    EXPECT_EQ(text.debugDescription(), R"(AnyCodingKey(stringValue: "3", intValue: nil))");
}

TEST(AnyCodingKey, keysARecordMadeAtRunTime) {
    struct Fields {
        void encode(Foundation::Encoder& encoder) const {
            auto container = encoder.container();
            // The two passes write "f0" with 0 and "f1" with 10.
            for (int i = 0; i < 2; ++i) container.encode(i * 10, Core::AnyCodingKey("f" + std::to_string(i)));
        }
    };
    EXPECT_EQ(encodeJSON(Fields{}), R"({"f0":0,"f1":10})");
}

TEST(CodableBox, wrapsTheValueUnderTheKeyValue) {
    EXPECT_EQ(encodeJSON(Core::CodableBox<int>(5)), R"({"value":5})");
    EXPECT_EQ(decodeJSON<Core::CodableBox<std::string>>(R"({"value":"a"})").value, "a");
    try {
        decodeJSON<Core::CodableBox<int>>(R"({"other":5})");
        // Reached only if decoding did not throw. It records the failure and returns from the
        // test.
        FAIL();
    } catch (const Foundation::DecodingError& error) {
        EXPECT_EQ(error.kind(), Foundation::DecodingError::Kind::keyNotFound);
        // The error names the key that was looked for, not the "other" that was present.
        EXPECT_EQ(error.key()->stringValue, "value");
    }
}

}  // namespace
