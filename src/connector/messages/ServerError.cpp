#include "connector/messages/ServerError.h"

namespace TessaroConnector {

ServerError::ServerError(const ServerErrorResponse& response)
    : Error(
        QString("Server returned an error \"%1\" with description \"%2\"").arg(response.message, response.description))
    , ServerMessage(response.message)
    , ServerDescription(response.description)
{
}

} // namespace TessaroConnector
