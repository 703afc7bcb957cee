#include "account/facebook/FacebookIntegration.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Vorlex {

void FacebookIntegration::LoadPictureFromURL(const QString& url, const LoadPictureCallback& callback)
{
    const QUrl address(url);
    if (address.scheme() != "http" && address.scheme() != "https")
        return;

    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply* reply = m_network->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [reply, callback] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        if (const QImage picture = QImage::fromData(reply->readAll()); !picture.isNull())
            callback(picture);
    });
}

} // namespace Vorlex
