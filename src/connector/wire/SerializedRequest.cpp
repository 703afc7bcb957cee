/*
 * Builds a one-line text of a send that shows its URI, and its salt and encrypted body in hex.
 */
#include "connector/wire/SerializedRequest.h"

#include "connector/wire/Encryption.h"

namespace TessaroConnector {

QString SerializedRequest::ToString() const
{
    // The key and the plain body stay out of this text.
    return QString("command->%1, salt->%2, body->%3")
        .arg(URI, Encryption::ByteArrayToHexString(EncryptionSalt), Encryption::ByteArrayToHexString(EncryptedBody));
}

} // namespace TessaroConnector
