#pragma once

#include "connector/json/Record.h"

namespace TessaroConnector {

/// The base of every answer of the backend.
struct Response : Record {
    OptionalText status;

    TESSARO_RECORD(Response, Record, status)
};

} // namespace TessaroConnector
