#include "connector/wire/RawRequest.h"

#include "connector/json/Record.h"

namespace TessaroConnector {
namespace {

QString TextOf(std::string_view utf8)
{
    return QString::fromUtf8(QByteArrayView(utf8));
}

/// An object that travels as a text holding its JSON.
Field AsJsonText(std::string_view name, JsonObject& object)
{
    const auto read = [](const JsonReader& reader, void* address) {
        *static_cast<JsonObject*>(address) = JsonObject::Parse(reader.As<std::string>());
    };
    const auto write = [](JsonWriter& writer, const void* address) {
        writer.Write(static_cast<const JsonObject*>(address)->ToText());
    };
    return {name, &object, read, write};
}

} // namespace

RawRequest::RawRequest(const APIAttribute& api, std::type_index requestType, JsonObject data)
    : m_uri(TextOf(api.uri))
    , m_description(TextOf(api.description))
    , m_persisted(api.persisted)
    , m_requiresLogin(api.requiresLogin)
    , m_requestType(requestType)
    , m_data(std::move(data))
{
}

void RawRequest::SetRetryPolicy(bool limitedRetries, int retryLimit)
{
    m_limitedRetries = limitedRetries;
    m_retryLimit = retryLimit;
    m_storedText.clear();
}

void RawRequest::CountRetry()
{
    ++m_retries;
    m_storedText.clear();
}

qint64 RawRequest::userId() const
{
    return m_data.Get<qint64>("userId");
}

OptionalText RawRequest::session() const
{
    return m_data.Get<OptionalText>("session");
}

OptionalText RawRequest::localTimestamp() const
{
    return m_data.Get<OptionalText>("localTimestamp");
}

OptionalText RawRequest::timestamp() const
{
    return m_data.Get<OptionalText>("timestamp");
}

OptionalText RawRequest::ticket() const
{
    return m_data.Get<OptionalText>("ticket");
}

OptionalText RawRequest::version() const
{
    return m_data.Get<OptionalText>("version");
}

const std::string& RawRequest::StoredText() const
{
    if (m_storedText.empty())
        m_storedText = ToJson(*this);
    return m_storedText;
}

void RawRequest::ListFields(FieldList& tessaroFields)
{
    TESSARO_ADD_FIELDS(Renamed("URI", m_uri), Renamed("Persisted", m_persisted), Renamed("Description", m_description),
                       Renamed("RequiresLogin", m_requiresLogin), Renamed("LimitedRetries", m_limitedRetries),
                       Renamed("RetryLimit", m_retryLimit), Renamed("Retries", m_retries), AsJsonText("Json", m_data))
}

} // namespace TessaroConnector
