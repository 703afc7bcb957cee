#pragma once

#include "connector/http/WebRequestHttpExecutor.h"
#include "connector/users/UserImageRequests.h"

#include <QImage>

namespace TessaroConnector {

/// How the download of a profile picture ended.
struct UserImageGetResult {
    enum class ResultStatus { FOUND, NOT_FOUND, NOT_MODIFIED, ERROR };

    ResultStatus Status = ResultStatus::FOUND;
    OptionalText CacheKey; ///< The picture's entity tag.
    QImage ProfileImage;
    OptionalText ErrorMessage;
};

/// Uploads and downloads profile pictures, which do not pass through the request queue.
namespace UserImageUtils {

using WebRequest = WebRequestHttpExecutor::WebRequestHttpResponse;

/// Starts posting a JPEG picture as the upload's form.
[[nodiscard]] std::unique_ptr<WebRequest>
CreateProfileImageUploadWWW(QNetworkAccessManager& network, const UserImageUpload& upload, const QByteArray& image);

/// Starts a download, which the server may skip when the picture still has the entity tag `cacheKey`.
[[nodiscard]] std::unique_ptr<WebRequest> CreateProfileImageGet(QNetworkAccessManager& network, const QString& url,
                                                                const OptionalText& cacheKey);

/// Throws `std::invalid_argument` while the download is not done.
[[nodiscard]] UserImageGetResult ParseDoneProfileImageGet(const WebRequest& request);

} // namespace UserImageUtils

} // namespace TessaroConnector
