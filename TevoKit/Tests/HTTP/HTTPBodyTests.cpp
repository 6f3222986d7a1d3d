/*
 * Checks that a body is made on the first demand, kept once made and shared by copies. The makers
 * count their calls or throw, which shows when they run; encode() passes a failure on, while
 * contentLength() turns it into no length.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "TevoKit/Sources/HTTP/HTTPBody.hpp"

namespace {

using TevoKit::HTTPBody;
using TevoKit::HTTPInputStream;

// Counts how often it is encoded.
struct Counted {
    std::string text;
    // Held by pointer so that copies of the value count into the same number; it also lets the
    // const encode() change it.
    std::shared_ptr<int> encodings = std::make_shared<int>(0);

    void encode(Foundation::Encoder& encoder) const {
        ++*encodings;
        auto container = encoder.container();
        container.encode(text, "text");
    }
};

TEST(HTTPBodyTest, noneGivesNoStreamAndNoLength) {
    auto body = HTTPBody::none();
    EXPECT_EQ(body.encode(), nullptr);
    EXPECT_EQ(body.contentLength(), std::nullopt);
}

TEST(HTTPBodyTest, aJSONBodyIsEncodedOnceAndSharedByItsCopies) {
    Counted value{"twenty-seven bytes"};
    auto body = HTTPBody::json(value);
    // Creating the body encodes nothing yet; the first encode() does.
    EXPECT_EQ(*value.encodings, 0);

    auto copy = body;
    auto stream = body.encode();
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(stream->data(), nullptr);
    EXPECT_EQ(stream->data()->toString(), R"({"text":"twenty-seven bytes"})");
    EXPECT_EQ(stream->contentLength(), stream->data()->count());
    // These compare pointers: the copy was taken before the encoding and still gets the very same
    // stream.
    EXPECT_EQ(copy.encode(), stream);
    EXPECT_EQ(body.encode(), stream);
    EXPECT_EQ(*value.encodings, 1);

    auto length = body.contentLength();
    ASSERT_TRUE(length);
    EXPECT_EQ(length->key, TevoKit::HTTPHeaderKey::contentLength());
    EXPECT_EQ(length->value, std::to_string(stream->data()->count()));
    EXPECT_EQ(Core::data(*stream->stream()), *stream->data());
}

TEST(HTTPBodyTest, aMakingThatThrowsIsTriedAgainUntilOneSucceeds) {
    int calls = 0;
    HTTPBody body([&calls] {
        // Fails on the first call and succeeds on the second. The third encode() below must not
        // call it again, so the count ends at 2.
        if (++calls == 1) throw std::runtime_error("not yet");
        return HTTPInputStream::create(Foundation::Data::fromString("ok"));
    });
    EXPECT_THROW(body.encode(), std::runtime_error);
    auto stream = body.encode();
    EXPECT_NE(stream, nullptr);
    EXPECT_EQ(body.encode(), stream);
    EXPECT_EQ(calls, 2);
}

TEST(HTTPBodyTest, aFailedMakingGivesNoLengthAndAMadeAbsenceIsRemembered) {
    // The return type is needed, as a lambda that just throws would otherwise return void.
    HTTPBody failing([]() -> std::shared_ptr<HTTPInputStream> { throw std::runtime_error("never"); });
    EXPECT_EQ(failing.contentLength(), std::nullopt);

    int calls = 0;
    // A null stream is a valid result, unlike an exception, so it is kept and the maker runs once
    // for two calls.
    HTTPBody empty([&calls] {
        ++calls;
        return std::shared_ptr<HTTPInputStream>();
    });
    EXPECT_EQ(empty.encode(), nullptr);
    EXPECT_EQ(empty.encode(), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(HTTPBodyTest, emptyDataHasTheLengthZero) {
    HTTPBody body([] { return HTTPInputStream::create(Foundation::Data()); });
    // Empty data is still a body: its length is 0, whereas HTTPBody::none() has no length at all.
    EXPECT_EQ(body.encode()->contentLength(), 0u);
    EXPECT_EQ(body.contentLength(), TevoKit::HTTPHeader::contentLength(0));
}

}  // namespace
