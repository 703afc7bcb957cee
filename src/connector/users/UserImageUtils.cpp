#include "connector/users/UserImageUtils.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace TessaroConnector {
namespace {

using ResultStatus = UserImageGetResult::ResultStatus;

constexpr int kStatusOk = 200;
constexpr int kStatusNotModified = 304;
constexpr int kStatusNotFound = 404;

/// The name comes from an answer, so what would end its quotes or its header line is escaped, as browsers do.
QByteArray FormDataNamed(const QString& name)
{
    return "form-data; name=\"" + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

QHttpPart TextField(const KeyValue& field)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", FormDataNamed(field.key.value_or(QString())));
    part.setBody(field.value.value_or(QString()).toUtf8());
    return part;
}

QHttpPart ImageField(const QByteArray& image)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", FormDataNamed("file") + "; filename=\"\"");
    part.setRawHeader("Content-Type", "image/jpeg");
    part.setBody(image);
    return part;
}

} // namespace

std::unique_ptr<UserImageUtils::WebRequest> UserImageUtils::CreateProfileImageUploadWWW(QNetworkAccessManager& network,
                                                                                        const UserImageUpload& upload,
                                                                                        const QByteArray& image)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const KeyValue& field : upload.postParameters)
        form->append(TextField(field));
    form->append(ImageField(image));

    QNetworkReply* reply = network.post(QNetworkRequest(QUrl(upload.url.value_or(QString()))), form.get());
    form.release()->setParent(reply);
    return std::make_unique<WebRequest>(reply);
}

std::unique_ptr<UserImageUtils::WebRequest>
UserImageUtils::CreateProfileImageGet(QNetworkAccessManager& network, const QString& url, const OptionalText& cacheKey)
{
    QNetworkRequest request{QUrl(url)};
    if (cacheKey)
        request.setRawHeader("If-None-Match", cacheKey->toUtf8());
    return std::make_unique<WebRequest>(network.get(request));
}

UserImageGetResult UserImageUtils::ParseDoneProfileImageGet(const WebRequest& request)
{
    if (!request.Done())
        throw std::invalid_argument("the supplied www is not done " + request.Url().toStdString());
    if (request.Error())
        return {.Status = ResultStatus::ERROR,
                .ErrorMessage = "request object had an error: " + request.ErrorMessage()};

    const OptionalText entityTag = request.GetHeader("ETag");
    const QString statusMessage = QString("status code %1 returned").arg(request.Status());
    switch (request.Status()) {
    case kStatusOk:
        return {.Status = ResultStatus::FOUND, .CacheKey = entityTag, .ProfileImage = QImage::fromData(request.Body())};
    case kStatusNotModified:
        return {.Status = ResultStatus::NOT_MODIFIED, .CacheKey = entityTag};
    case kStatusNotFound:
        return {.Status = ResultStatus::NOT_FOUND, .ErrorMessage = statusMessage};
    default:
        return {.Status = ResultStatus::ERROR, .ErrorMessage = statusMessage};
    }
}

} // namespace TessaroConnector
