#include "connector/chat/ChatRequests.h"
#include "connector/push/CachedRequestObservableHandler.h"
#include "connector/push/ClientPushReceiver.h"
#include "connector/wire/Encryption.h"
#include "tests/connector/ConnectorTest.h"

#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using namespace std::chrono_literals;
using ChatRequests::RequestGetChatThread;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Reply;

constexpr char kUri[] = "chatthread/getChatThread";

class Observables : public ConnectorTest {
protected:
    void Push(const QString& path, const QString& type = "NOTIFY_OBSERVABLE",
              const QString& kind = "tessaro.client.push")
    {
        FirebaseClientPushReceiver(pushes).OnFirebaseMessage({
            {"tessaro.type", kind},
            {"tessaro.client.push.type", type},
            {"tessaro.client.push.payload", "{\"observablePath\":\"" + path + "\"}"},
        });
    }

    void Watch(ObservableHandler& handler, const QString& label = {})
    {
        handler.NotfiyListeners.Subscribe(
            {&owner, [this, label](const ObservablePath& path) { heard.append(label + path.ToString()); }});
    }

    void Run(ObservableHandler& handler, std::chrono::milliseconds time)
    {
        for (; time > 0s; time -= kFrame) {
            Frame();
            handler.Update();
        }
    }

    static RequestGetChatThread Generate(const ObservablePath& path)
    {
        RequestGetChatThread request;
        request.ChatThreadId = path.Path.last().toLongLong();
        return request;
    }

    RequestObservableHandler<RequestGetChatThread>::ResponseReceiver Receiver()
    {
        return {&owner, [this](const ObservablePath&, const std::shared_ptr<CacheableChatThread>& thread) {
                    heard.append(thread ? thread->CacheIdentifier() : "failure");
                }};
    }

    ClientPushHandler pushes;
    QStringList heard;
};

TEST_F(Observables, APushNotifiesThoseWhoWatchABeginningOfItsPath)
{
    ObservableHandler chats(pushes, ChatThreadObservablePath());
    ObservableHandler thread(pushes, ChatThreadObservablePath(42));
    ObservableHandler friends(pushes, FriendListObservablePath());
    ObservableHandler nothing(pushes, std::nullopt);
    Watch(chats, "chats: ");
    Watch(thread, "thread: ");
    Watch(friends);
    Watch(nothing);

    Push("chats/chatThread/42");
    Push("chats");
    EXPECT_THAT(heard, ElementsAre("chats: chats/chatThread/42", "thread: chats/chatThread/42", "chats: chats"));
}

TEST_F(Observables, ForeignUnknownAndMalformedPushesAreDropped)
{
    ObservableHandler handler(pushes, ChatThreadObservablePath());
    Watch(handler);
    Push("chats", "NOTIFY_OBSERVABLE", "other");
    Push("chats", "OTHER");
    Push("chats\"");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Observables, AListenerThatThrowsOrDeletesAnotherDoesNotDisturbTheRest)
{
    ObservableHandler first(pushes, ChatThreadObservablePath());
    auto second = std::make_unique<ObservableHandler>(pushes, ChatThreadObservablePath());
    ObservableHandler third(pushes, ChatThreadObservablePath());
    first.NotfiyListeners.Subscribe({&owner, [&second](const ObservablePath&) {
                                         second.reset();
                                         throw std::runtime_error("broken");
                                     }});
    Watch(*second, "second: ");
    Watch(third, "third: ");
    Push("chats");
    EXPECT_THAT(heard, ElementsAre("third: chats"));
}

TEST_F(Observables, PausingHoldsTheTimerWhileStoppingAndDestroyingHoldPushesToo)
{
    ObservableHandler handler(pushes, ChatThreadObservablePath(), 30s);
    Watch(handler);
    Run(handler, 65s);
    EXPECT_EQ(heard.size(), 2);

    handler.Pause();
    Run(handler, 40s);
    Push("chats/paused");
    handler.Stop();
    Push("chats/stopped");
    handler.Start();
    handler.Unpause();
    Run(handler, 29s);
    handler.Destroy();
    Push("chats/destroyed");
    EXPECT_THAT(heard, ElementsAre("chats", "chats", "chats/paused"));
}

TEST_F(Observables, ARequestObserverRetriesOnceAndPassesOnTheFailure)
{
    LogIn();
    RequestObservableHandler<RequestGetChatThread> handler(*queue, pushes, ChatThreadObservablePath(), Generate,
                                                           Receiver());
    server.On(kUri, Reply::NetworkError());
    Push("chats/chatThread/42");
    Pump(30s);
    EXPECT_EQ(server.Sent().size(), 2U);
    EXPECT_THAT(heard, ElementsAre("failure"));
}

TEST_F(Observables, ACachedObserverSendsTheStoredKeysAndReportsOnlyChanges)
{
    LogIn();
    TessaroCache cache(*store);
    CachedRequestObservableHandler<RequestGetChatThread> handler(
        *queue, cache, pushes, ChatThreadObservablePath(), Generate, Receiver(),
        [&cache] { return cache.GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(42)); });

    for (const Reply& reply : {Reply::Ok(R"({"chatThreadId":42,"cacheKey":"k","messages":{"message":"hi"}})"),
                               Reply::Ok(R"({"chatThreadId":42,"status":"CACHE_OK"})"), Reply::Raw(404)}) {
        server.Once(kUri, reply);
        Push("chats/chatThread/42");
        Pump();
    }
    EXPECT_THAT(heard, ElementsAre("chatThread_42"));
    EXPECT_EQ(server.Sent().at(0).As<RequestGetChatThread>().cacheKey, std::nullopt);
    EXPECT_EQ(server.Sent().at(1).As<RequestGetChatThread>().cacheKey, "k");
    EXPECT_EQ(handler.GetCachedEntry()->MessagesList[0].Message, "hi");
}

TEST_F(Observables, ADamagedCacheFileIsMovedAsideAndItsObjectFetchedAgain)
{
    const QString name =
        TessaroCache::GenerateCacheKey<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(42));
    TessaroCache(*store).DoCache(
        Tessaro::DeserializeResponse<CacheableChatThread>(R"({"chatThreadId":42,"cacheKey":"k"})"));
    const QByteArray damaged = Encryption::SecuredRandom(48);
    QFile file(store->GetPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
    file.close();

    Restart();
    LogIn();
    TessaroCache cache(*store);
    CachedRequestObservableHandler<RequestGetChatThread> handler(
        *queue, cache, pushes, ChatThreadObservablePath(), Generate, Receiver(),
        [&cache] { return cache.GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(42)); });
    server.Once(kUri, Reply::Ok(R"({"chatThreadId":42,"cacheKey":"fresh","messages":{"message":"hi"}})"));
    Push("chats/chatThread/42");
    Pump();

    EXPECT_EQ(server.Sent().at(0).As<RequestGetChatThread>().cacheKey, std::nullopt);
    EXPECT_THAT(heard, ElementsAre("chatThread_42"));
    const QStringList copies = DamagedCopies(QFileInfo(file).fileName());
    ASSERT_FALSE(copies.isEmpty());
    QFile copy(copies.constLast());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    Restart();
    EXPECT_EQ(
        TessaroCache(*store).GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(42))->cacheKey,
        "fresh");
}

} // namespace

} // namespace TessaroConnector
