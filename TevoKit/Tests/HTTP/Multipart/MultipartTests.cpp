#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "TevoKit/Sources/HTTP/HTTPBody.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartBuilder.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartError.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using Foundation::Data;
using Foundation::URL;
using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPInputStream;
using TevoKit::HTTPMimeType;
using TevoKit::Multipart;
using TevoKit::MultipartBuilder;
using TevoKit::MultipartError;

// Puts the temporary files of a test into a folder of its own.
class FolderFileManager final : public Foundation::FileManager {
public:
    static std::shared_ptr<FolderFileManager> create(std::filesystem::path folder) {
        return std::shared_ptr<FolderFileManager>(new FolderFileManager(std::move(folder)));
    }
    std::filesystem::path temporaryDirectory() const override { return folder_; }

private:
    explicit FolderFileManager(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
};

// The boundary of a body without parts, when it is 12 upper-case hexadecimal digits.
std::optional<std::string> randomBoundary(const std::string& closingLine) {
    if (closingLine.size() != 18 || !closingLine.starts_with("--") || !closingLine.ends_with("--\r\n")) return {};
    auto boundary = closingLine.substr(2, 12);
    if (boundary.find_first_not_of("0123456789ABCDEF") != std::string::npos) return {};
    return boundary;
}

std::shared_ptr<HTTPInputStream> bytes(std::string_view text) {
    return HTTPInputStream::create(Data::fromString(text));
}

class MultipartTest : public testing::Test {
protected:
    HTTPBody body(std::optional<std::string> boundary, HTTPBody::Build build) {
        return HTTPBody::multipart(std::move(boundary), fileManager, std::move(build));
    }

    // What the made body's file holds.
    static std::string written(const HTTPBody& made) {
        auto stream = made.encode();
        return Data::contentsOfFile(stream->file()->filePath())->toString();
    }

    std::size_t files() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()));
    }

    Testing::TemporaryDirectory folder;
    std::shared_ptr<FolderFileManager> fileManager = FolderFileManager::create(folder.path());
};

TEST_F(MultipartTest, writesEachPartBetweenBoundaryLinesIntoAPrivateFile) {
    auto made = body("B1", [](MultipartBuilder& builder) {
        builder.add(Multipart{HTTPMimeType::jpeg(),
                              "avatar",
                              bytes("\x01\x02\x03"),
                              URL::fileURL("/pictures/a.jpg"),
                              {{"X-Id", "7"}, {"X-None", std::nullopt}}});
    });

    auto stream = made.encode();

    ASSERT_NE(stream->file(), nullptr);
    std::filesystem::path path = stream->file()->filePath();
    EXPECT_EQ(path.parent_path(), folder.path());
    EXPECT_EQ(path.extension(), ".multipart");
    auto uuid = Foundation::UUID::fromUUIDString(path.stem().string());
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuid->uuidString(), path.stem().string());
    std::string expected =
        "--B1\r\n"
        "Content-Type: image/jpeg\r\n"
        "Content-Disposition: form-data; name=\"avatar\"; filename=\"a.jpg\"\r\n"
        "X-Id:7\r\n"
        "\r\n"
        "\x01\x02\x03\r\n"
        "--B1--\r\n";
    EXPECT_EQ(written(made), expected);
    EXPECT_EQ(stream->contentLength(), expected.size());
    EXPECT_EQ(made.contentLength(), HTTPHeader::contentLength(expected.size()));
    EXPECT_EQ(Core::data(*stream->stream()).toString(), expected);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(MultipartTest, aBarePartHasOnlyItsDispositionAndPartsFollowInOrder) {
    auto made = body("B", [](MultipartBuilder& builder) {
        builder.add(Multipart{std::nullopt, "first", bytes("1"), std::nullopt, {}});
        builder.add(Multipart::json(std::map<std::string, int>{{"n", 2}}, "second"));
    });
    EXPECT_EQ(written(made),
              "--B\r\n"
              "Content-Disposition: form-data; name=\"first\"\r\n"
              "\r\n"
              "1\r\n"
              "--B\r\n"
              "Content-Type: application/json\r\n"
              "Content-Disposition: form-data; name=\"second\"\r\n"
              "\r\n"
              "{\"n\":2}\r\n"
              "--B--\r\n");
}

TEST_F(MultipartTest, withoutPartsOnlyTheClosingLineIsWritten) {
    auto made = body("B", [](MultipartBuilder&) {});
    EXPECT_EQ(written(made), "--B--\r\n");
    EXPECT_EQ(made.encode()->contentLength(), 7u);
}

TEST_F(MultipartTest, withoutABoundaryEachBodyGetsARandomOne) {
    auto first = written(body(std::nullopt, [](MultipartBuilder&) {}));
    auto second = written(body(std::nullopt, [](MultipartBuilder&) {}));
    EXPECT_TRUE(randomBoundary(first)) << first;
    EXPECT_TRUE(randomBoundary(second)) << second;
    EXPECT_NE(first, second);
}

TEST_F(MultipartTest, aBuildThatThrowsWritesNoFileAndRunsAgainAtTheNextMaking) {
    int builds = 0;
    auto made = body("B", [&builds](MultipartBuilder&) {
        if (++builds == 1) throw std::runtime_error("not ready");
    });
    EXPECT_THROW(made.encode(), std::runtime_error);
    EXPECT_EQ(files(), 0u);
    EXPECT_NE(made.encode(), nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(files(), 1u);
}

TEST_F(MultipartTest, namesAreKeptInsideTheirQuotesAndOnTheirLine) {
    auto made = body("B", [](MultipartBuilder& builder) {
        builder.add(Multipart{std::nullopt, "a\"b\r\nX-Evil: 1", bytes(""), URL::fileURL("/files/x\"y\r\n.txt"), {}});
    });
    EXPECT_EQ(written(made),
              "--B\r\n"
              "Content-Disposition: form-data; name=\"a%22b%0D%0AX-Evil: 1\"; filename=\"x%22y%0D%0A.txt\"\r\n"
              "\r\n"
              "\r\n"
              "--B--\r\n");
}

TEST_F(MultipartTest, aPartHeaderWithALineBreakIsRefusedBeforeAnyFileIsWritten) {
    for (HTTPHeader header : {HTTPHeader("X-Id", "7\r\nX-Evil: 1"), HTTPHeader("X-Id\nX-Evil", "1")}) {
        auto made = body("B", [header](MultipartBuilder& builder) {
            builder.add(Multipart{std::nullopt, "part", bytes("1"), std::nullopt, {header}});
        });
        try {
            made.encode();
            FAIL() << "no error";
        } catch (const MultipartError& error) {
            EXPECT_EQ(error, MultipartError::invalidHeader(header.key.rawValue));
            EXPECT_EQ(error.description().find_first_of("\r\n"), std::string::npos) << error.description();
        }
        EXPECT_EQ(files(), 0u);
    }
}

// What a caller holds when no stream could be made for its file.
TEST_F(MultipartTest, aPartWithoutAStreamFailsTheMakingBeforeAnyFileIsWritten) {
    auto file = Foundation::URL::fileURL(folder.path() / "image.png");
    auto made = body("B", [file](MultipartBuilder& builder) {
        builder.add(Multipart{std::nullopt, "ok", bytes("1"), std::nullopt, {}});
        builder.add(Multipart{std::nullopt, "image", nullptr, file, {}});
    });
    try {
        made.encode();
        FAIL() << "no error";
    } catch (const MultipartError& error) {
        EXPECT_EQ(error, MultipartError::invalidFile(file));
    }
    EXPECT_EQ(files(), 0u);
}

TEST_F(MultipartTest, aFolderThatCannotTakeTheFileFailsTheMaking) {
    auto made =
        HTTPBody::multipart("B", FolderFileManager::create(folder.path() / "missing"), [](MultipartBuilder& builder) {
            builder.add(Multipart{std::nullopt, "part", bytes("1"), std::nullopt, {}});
        });
    EXPECT_THROW(made.encode(), Base::Error);
    EXPECT_EQ(made.contentLength(), std::nullopt);
}

TEST_F(MultipartTest, theCurlTextOfAMultipartRequestEndsWithItsFile) {
    TevoKit::HTTPRequest request(TevoKit::HTTPMethod::post(), *URL::create("/upload"), {}, {},
                                 body("B", [](MultipartBuilder&) {}));
    auto file = request.body().encode()->file()->absoluteString();
    auto text = request.cURL();
    EXPECT_TRUE(text.ends_with(" \\\n-d @'" + file + "'")) << text;
    EXPECT_TRUE(file.starts_with("file://")) << file;
}

}  // namespace
