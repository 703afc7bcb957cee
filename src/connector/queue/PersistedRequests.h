#pragma once

#include "connector/json/Record.h"
#include "connector/wire/RawRequest.h"

namespace TessaroConnector {

/// The requests that must reach the server even if the app is closed first, in the order in which they were queued.
struct PersistedRequests {
    /// The very objects that the queue works on.
    std::vector<std::shared_ptr<RawRequest>> Requests;

    /// The same JSON as the field list gives, joined from the texts that the requests remember.
    [[nodiscard]] std::string StoredText() const;

    TESSARO_FIELDS(Requests)
};

} // namespace TessaroConnector
