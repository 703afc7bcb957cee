// A message that the backend pushed, as the push handler reads it and hands it to those who watch the paths that it
// names.

#include "connector/push/ClientPushHandler.h"
#include "connector/push/ClientPushReceiver.h"
#include "connector/push/ObservableHandler.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace TessaroConnector;
    Fuzz::Device::Get();
    ClientPushHandler handler;
    // Those who watch every chat, one chat, the friends and their presence, as the app's screens do.
    ObservableHandler chats(handler, ChatThreadObservablePath());
    ObservableHandler chat(handler, ChatThreadObservablePath(42));
    ObservableHandler friends(handler, FriendListObservablePath());
    ObservableHandler presence(handler, FriendOnlineStatusObservablePath());
    QObject owner;
    for (ObservableHandler* watcher : {&chats, &chat, &friends, &presence}) {
        watcher->NotfiyListeners.Subscribe(&owner, [](const ObservablePath& path) {
            for (const QVariant& element : path.Path)
                std::ignore = ObservablePath::GetStringValue(element).toLongLong();
            std::ignore = path.ToString();
        });
    }

    const QString payload = QString::fromUtf8(Fuzz::Text(data, size));
    handler.ProcessMessage("NOTIFY_OBSERVABLE", payload);
    FirebaseClientPushReceiver(handler).OnFirebaseMessage({{"tessaro.type", "tessaro.client.push"},
                                                           {"tessaro.client.push.type", "NOTIFY_OBSERVABLE"},
                                                           {"tessaro.client.push.payload", payload}});
    return 0;
}
