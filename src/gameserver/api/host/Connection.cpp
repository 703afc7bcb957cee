/*
 * Builds the connection in its two forms: Open makes one with web transport and file storage, and
 * Closed makes one that stands in until the client has started. Both go through the same
 * constructor, so the rest of the client can use either without a null check.
 */
#include "gameserver/api/host/Connection.h"

#include "connector/environment/Environment.h"
#include "connector/http/WebRequestHttpExecutor.h"
#include "connector/store/FilePersistence.h"
#include "connector/wire/Keys.h"
#include "platform/native/Device.h"

namespace Vantorra {

using namespace TessaroConnector;

namespace {

// Throws instead of answering, so that a request sent too early shows up as a programming error.
struct NoTransport : HttpExecutor {
    std::unique_ptr<HttpResponse> Request(const QString&, const QByteArray&, const HttpHeaders&) override
    {
        throw std::logic_error("the game-server client has not started");
    }
};

QString ApiRoot()
{
    const bool isProduction = Environment::CurrentEnvironmentType() == EnvironmentType::Production;
    // A missing parameter gives an empty root, not an error.
    return Environment::GetParameterValue(isProduction ? "productionApiURL" : "apiURL").value_or(QString());
}

HttpExecutor& OverriddenOr(HttpExecutor& own)
{
    // Looked up once, while the connection is built. An override replaces the transport of a
    // closed connection too, and then nothing throws.
    const HttpExecutorOverride* replacement = HttpExecutorOverride::Find();
    return replacement ? replacement->executor : own;
}

} // namespace

std::unique_ptr<Connection> Connection::Open()
{
    const QString directory = Platform::Device::Get().PersistentDataPath() + "/vantorra/";
    return std::make_unique<Connection>(ApiRoot(), std::make_unique<WebRequestHttpExecutor>(),
                                        std::make_unique<FilePersistence>(directory, Keys::SharedKey()),
                                        Keys::SharedKey());
}

std::unique_ptr<Connection> Connection::Closed()
{
    return std::make_unique<Connection>(QString(), std::make_unique<NoTransport>(),
                                        std::make_unique<MemoryPersistence>(), QByteArray());
}

Connection::Connection(const QString& apiRoot, std::unique_ptr<HttpExecutor> ownExecutor,
                       std::unique_ptr<IPersistence> persistence, const QByteArray& sharedKey)
    : executor(std::move(ownExecutor))
    , store(std::move(persistence))
    , cache(*store)
    , queue(apiRoot, kApplicationId, store.get(), OverriddenOr(*executor), sharedKey)
{
}

} // namespace Vantorra
