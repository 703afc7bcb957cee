#pragma once

#include "connector/json/JsonObject.h"
#include "connector/messages/APIAttribute.h"

#include <typeindex>

namespace TessaroConnector {

/// The queued form of a request: where it goes, how it is retried, and its members as JSON.
class RawRequest {
public:
    RawRequest() = default;
    RawRequest(const APIAttribute& api, std::type_index requestType, JsonObject data);

    /// A job for this request waits or is in flight. Not stored.
    bool Queued = false;

    [[nodiscard]] const QString& URI() const { return m_uri; }
    [[nodiscard]] const QString& Description() const { return m_description; }
    [[nodiscard]] bool Persisted() const { return m_persisted; }
    [[nodiscard]] bool RequiresLogin() const { return m_requiresLogin; }

    /// None for a request that was read back from the store.
    [[nodiscard]] std::optional<std::type_index> RequestType() const { return m_requestType; }

    [[nodiscard]] bool LimitedRetries() const { return m_limitedRetries; }
    [[nodiscard]] int RetryLimit() const { return m_retryLimit; }
    [[nodiscard]] int Retries() const { return m_retries; }
    void SetRetryPolicy(bool limitedRetries, int retryLimit);
    void CountRetry();

    [[nodiscard]] std::string Json() const { return m_data.ToText(); }

    [[nodiscard]] qint64 userId() const;
    [[nodiscard]] OptionalText session() const;
    [[nodiscard]] OptionalText localTimestamp() const;
    [[nodiscard]] OptionalText timestamp() const;
    [[nodiscard]] OptionalText ticket() const;
    [[nodiscard]] OptionalText version() const;

    /// Replaces one member of the request's JSON, which keeps its place.
    template <class T>
    void Set(std::string_view member, const T& value)
    {
        m_data.Set(member, value);
        m_storedText.clear();
    }

    /// This record as JSON. Remembered until it changes, because the whole backlog is written at every change to it.
    [[nodiscard]] const std::string& StoredText() const;

    void ListFields(FieldList& tessaroFields);

private:
    QString m_uri;
    QString m_description;
    bool m_persisted = false;
    bool m_requiresLogin = false;
    bool m_limitedRetries = false;
    int m_retryLimit = 0;
    int m_retries = 0;
    std::optional<std::type_index> m_requestType;
    JsonObject m_data;
    mutable std::string m_storedText;
};

} // namespace TessaroConnector
