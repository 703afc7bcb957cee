/*
 * Answers the connector's requests in memory from scripts that the test sets up. Request decrypts
 * the body, records it in m_sent, lets ReplyTo choose a reply, and encrypts that again unless the
 * reply opts out. Scripts and lookups share ScriptKey, so both spellings of a URI meet in the same
 * script. Every response watches the one m_held flag, so holding or releasing answers also affects
 * those already handed out.
 */
#include "tests/support/connector/FakeHttpExecutor.h"

#include "connector/codec/TextEncodings.h"
#include "connector/codec/Wire.h"
#include "connector/wire/Bytes.h"
#include "connector/wire/Keys.h"

#include <QUrl>

#include <algorithm>

using namespace TessaroConnector;

namespace Testing {
namespace {

class FakeResponse : public HttpResponse {
public:
    FakeResponse(Reply reply, std::shared_ptr<const bool> held)
        : m_reply(std::move(reply))
        , m_held(std::move(held))
    {
    }

    bool Done() const override { return !*m_held; }
    // A reply without a status stands for a network error, and Status then gives 0.
    bool Error() const override { return !m_reply.status; }
    QString ErrorMessage() const override { return Error() ? "Connection refused" : ""; }
    int Status() const override { return m_reply.status.value_or(0); }
    QByteArray Body() const override { return QByteArray::fromStdString(m_reply.body); }

private:
    Reply m_reply;
    std::shared_ptr<const bool> m_held;
};

// Turns "game/tembit/move" into "game/common/move" and leaves the second form as it is.
QString ScriptKey(QString uri)
{
    return uri.replace("/tembit/", "/common/");
}

std::string IvOf(const HttpHeaders& headers)
{
    const auto header = std::ranges::find(headers, QString(Codec::kIvHeader), &HttpHeaders::value_type::first);
    return header == headers.end() ? std::string() : Codec::FromHex(header->second.toStdString());
}

} // namespace

Reply Reply::Ok(std::string json)
{
    return {.status = 200, .body = std::move(json)};
}

Reply Reply::ServerError(const QString& message, const QString& description)
{
    return {.status = 500, .body = JsonObject().Set("message", message).Set("description", description).ToText()};
}

Reply Reply::Raw(int status, std::string bytes)
{
    return {.status = status, .body = std::move(bytes), .encode = false};
}

Reply Reply::NetworkError()
{
    return {.encode = false};
}

void FakeHttpExecutor::On(const QString& uri, Reply reply)
{
    // The handler gives out a copy each time, so the standing reply is never used up.
    On(uri, [reply = std::move(reply)](const SentRequest&) { return reply; });
}

void FakeHttpExecutor::On(const QString& uri, Handler handler)
{
    m_scripts[ScriptKey(uri)].standing = std::move(handler);
}

void FakeHttpExecutor::Once(const QString& uri, Reply reply)
{
    m_scripts[ScriptKey(uri)].once.push_back(std::move(reply));
}

std::vector<SentRequest> FakeHttpExecutor::SentTo(const QString& uri) const
{
    std::vector<SentRequest> matches;
    std::ranges::copy_if(m_sent, std::back_inserter(matches),
                         [&uri](const SentRequest& sent) { return ScriptKey(sent.uri) == ScriptKey(uri); });
    return matches;
}

QStringList FakeHttpExecutor::SentUris() const
{
    QStringList uris;
    std::ranges::transform(m_sent, std::back_inserter(uris), &SentRequest::uri);
    return uris;
}

std::unique_ptr<HttpResponse> FakeHttpExecutor::Request(const QString& url, const QByteArray& body,
                                                        const HttpHeaders& headers)
{
    const QByteArray key = Keys::SharedKey();
    const std::string iv = IvOf(headers);
    // Recorded before the reply is chosen, so a handler already finds its own request in Sent. It
    // gets a reference into m_sent, valid until the next request or ForgetSent.
    m_sent.push_back(
        {url, QUrl(url).path().mid(1), headers, JsonObject::Parse(Codec::DecodeBody(ViewOf(body), ViewOf(key), iv))});

    Reply reply = ReplyTo(m_sent.back());
    // Encrypted with the request's own IV, the one that the caller knows.
    if (reply.encode)
        reply.body = Codec::EncodeBody(reply.body, ViewOf(key), iv);
    return std::make_unique<FakeResponse>(std::move(reply), m_held);
}

Reply FakeHttpExecutor::ReplyTo(const SentRequest& request)
{
    // For an unknown URI this creates an empty script, with no queued reply and no handler, so
    // m_otherwise answers.
    Script& script = m_scripts[ScriptKey(request.uri)];
    if (script.once.empty())
        return script.standing ? script.standing(request) : m_otherwise;

    Reply reply = std::move(script.once.front());
    script.once.pop_front();
    return reply;
}

} // namespace Testing
