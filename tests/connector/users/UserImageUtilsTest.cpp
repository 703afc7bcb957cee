/*
 * Sends real image requests to a loopback server that gives one prepared answer, then checks both
 * the text the server received and the result parsed from the reply.
 */
#include "connector/users/UserImageUtils.h"
#include "tests/connector/LoopbackServer.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using Status = UserImageGetResult::ResultStatus;
using testing::HasSubstr;

// Runs one download from request to result. Parsing before the reply is done must throw, so Await
// has to come first. The cache key "old" must reach the server as If-None-Match, which lets it
// answer 304.
UserImageGetResult Download(const QByteArray& answer)
{
    LoopbackServer server(answer);
    QNetworkAccessManager network;
    const auto request = UserImageUtils::CreateProfileImageGet(network, server.Url(), "old");
    EXPECT_THROW((void)UserImageUtils::ParseDoneProfileImageGet(*request), std::invalid_argument);
    EXPECT_TRUE(Await(*request));
    EXPECT_THAT(server.received.toStdString(), HasSubstr("If-None-Match: old\r\n"));
    return UserImageUtils::ParseDoneProfileImageGet(*request);
}

TEST(UserImageUtils, TheStatusOfADownloadDecidesItsResult)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");

    // PNG is lossless, so the decoded picture can be compared with the source by its pixels.
    const auto found = Download(LoopbackServer::Answer(200, png.data(), "ETag: new\r\n"));
    EXPECT_TRUE(found.Status == Status::FOUND && found.CacheKey == "new" && found.ProfileImage == picture);
    // A 304 has no body: the result takes the new cache key but leaves the image null.
    const auto unchanged = Download(LoopbackServer::Answer(304, {}, "ETag: new\r\n"));
    EXPECT_TRUE(unchanged.Status == Status::NOT_MODIFIED && unchanged.CacheKey == "new"
                && unchanged.ProfileImage.isNull());
    EXPECT_EQ(Download(LoopbackServer::Answer(404)).Status, Status::NOT_FOUND);
    EXPECT_EQ(Download(LoopbackServer::Answer(500)).ErrorMessage, "status code 500 returned");
    // An empty answer has no status line, so the failure is told as a request error and not as a
    // status code.
    EXPECT_TRUE(Download("").ErrorMessage.value().startsWith("request object had an error: "));
}

TEST(UserImageUtils, AnUploadPostsTheFormFieldsAndThenThePicture)
{
    LoopbackServer server(LoopbackServer::Answer(204));
    UserImageUpload upload;
    upload.url = server.Url();
    upload.postParameters = {{"policy", "p"}, {"acl", "a"}};
    QNetworkAccessManager network;

    ASSERT_TRUE(Await(*UserImageUtils::CreateProfileImageUploadWWW(network, upload, "JPEG")));
    // The fields must keep the order in which they were given, "policy" before "acl"; sorting by
    // name would swap them. The picture comes last, with an empty file name.
    EXPECT_THAT(server.received.toStdString(),
                testing::ContainsRegex("name=\"policy\"\r\n\r\np\r\n.*name=\"acl\"\r\n\r\na\r\n.*"
                                       "name=\"file\"; filename=\"\"\r\nContent-Type: image/jpeg\r\n\r\nJPEG\r\n"));
}

} // namespace

} // namespace TessaroConnector
