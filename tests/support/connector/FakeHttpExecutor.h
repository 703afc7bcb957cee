#pragma once

#include "connector/http/HttpExecutor.h"
#include "connector/json/JsonObject.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <map>

namespace Testing {

/// A request as the server would see it, decrypted and unpacked.
struct SentRequest {
    QString url;
    QString uri; ///< The URL's path, without its leading slash.
    TessaroConnector::HttpHeaders headers;
    TessaroConnector::JsonObject body;

    /// The body read back as a request class.
    template <class RequestClass>
    [[nodiscard]] RequestClass As() const
    {
        return TessaroConnector::JsonReader(body.Data()).As<RequestClass>();
    }
};

/// What the fake does with a request.
struct Reply {
    [[nodiscard]] static Reply Ok(std::string json = R"({"status":"OK"})");
    template <TessaroConnector::HasFields T>
    [[nodiscard]] static Reply Ok(const T& answer)
    {
        return Ok(TessaroConnector::ToJson(answer));
    }
    [[nodiscard]] static Reply ServerError(const QString& message, const QString& description = {});

    /// A status whose body does not pass through the codec.
    [[nodiscard]] static Reply Raw(int status, std::string bytes = {});
    [[nodiscard]] static Reply NetworkError();

    std::optional<int> status; ///< None for a network error.
    std::string body;
    bool encode = true;
};

/// A scripted backend behind the real codec, keyed by the environment's shared key.
/// A URI may be given as its request class declares it ("game/common/...") or as it travels ("game/tembit/...").
class FakeHttpExecutor : public TessaroConnector::HttpExecutor {
public:
    using Handler = std::function<Reply(const SentRequest&)>;

    /// The standing reply for a URI.
    void On(const QString& uri, Reply reply);
    void On(const QString& uri, Handler handler);

    /// A reply that is used once, before the standing one. Several are used in order.
    void Once(const QString& uri, Reply reply);

    /// The reply for URIs without a script; status 404 until this is called.
    void Otherwise(Reply reply) { m_otherwise = std::move(reply); }

    /// While answers are held, a transfer stays in flight.
    void HoldAnswers() { *m_held = true; }
    void ReleaseAnswers() { *m_held = false; }

    [[nodiscard]] const std::vector<SentRequest>& Sent() const { return m_sent; }
    [[nodiscard]] std::vector<SentRequest> SentTo(const QString& uri) const;
    [[nodiscard]] QStringList SentUris() const;
    void ForgetSent() { m_sent.clear(); }

    [[nodiscard]] std::unique_ptr<TessaroConnector::HttpResponse>
    Request(const QString& url, const QByteArray& body, const TessaroConnector::HttpHeaders& headers) override;

private:
    struct Script {
        std::deque<Reply> once;
        Handler standing;
    };

    [[nodiscard]] Reply ReplyTo(const SentRequest& request);

    std::map<QString, Script> m_scripts;
    Reply m_otherwise = Reply::Raw(404);
    std::vector<SentRequest> m_sent;
    std::shared_ptr<bool> m_held = std::make_shared<bool>(false);
};

} // namespace Testing
