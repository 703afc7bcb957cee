#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace TessaroConnector {

/// The wire form of one send, with what it takes to decrypt the answer.
struct SerializedRequest {
    QString URI;
    QString Description;
    bool Persisted = false;
    std::string Body; ///< The JSON before it was compressed and encrypted.
    QByteArray EncryptionKey;
    QByteArray EncryptionSalt; ///< The initialisation vector of this send.
    QByteArray EncryptedBody;

    [[nodiscard]] QString ToString() const;
};

} // namespace TessaroConnector
