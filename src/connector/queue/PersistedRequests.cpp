#include "connector/queue/PersistedRequests.h"

namespace TessaroConnector {

std::string PersistedRequests::StoredText() const
{
    constexpr std::string_view kOpening = "{\"Requests\":[";
    constexpr std::string_view kClosing = "]}";

    std::size_t size = kOpening.size() + kClosing.size();
    for (const auto& request : Requests)
        size += request->StoredText().size() + 1;

    std::string text(kOpening);
    text.reserve(size);
    for (std::string_view separator; const auto& request : Requests) {
        text.append(separator).append(request->StoredText());
        separator = ",";
    }
    text += kClosing;
    return text;
}

} // namespace TessaroConnector
