#pragma once

#include "connector/messages/CachedResponse.h"
#include "connector/messages/Receivers.h"

namespace Vantorra {

// The connector's words that every record and API class here is written in.
using TessaroConnector::CachedResponse;
using TessaroConnector::ErrorPtr;
using TessaroConnector::List;
using TessaroConnector::OptionalText;
using TessaroConnector::RequestReceiver;
using TessaroConnector::Response;

} // namespace Vantorra
