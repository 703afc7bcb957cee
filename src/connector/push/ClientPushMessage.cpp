#include "connector/push/ClientPushMessage.h"

#include "connector/json/JsonDocument.h"

#include <QStringList>

namespace TessaroConnector {
namespace {

template <class Message>
ClientPushMessage::TypeMapping::MessageClass ClassOf()
{
    return {typeid(Message), [](std::string_view json) -> std::shared_ptr<ClientPushMessage> {
                return std::make_shared<Message>(FromJson<Message>(json));
            }};
}

} // namespace

auto ClientPushMessage::TypeMapping::GetTypeForStringType(const QString& type) -> std::optional<MessageClass>
{
    if (type == "NOTIFY_OBSERVABLE")
        return ClassOf<NotifyObservableMessage>();
    return std::nullopt;
}

QString ClientPushMessage::ToString() const
{
    return "ClientPushMessage{Type=" + Type.value_or(QString()) + '}';
}

ObservablePath NotifyObservableMessage::ObservablePath() const
{
    const QStringList elements = ObservablePathAsString.value_or(QString()).split('/');
    return TessaroConnector::ObservablePath(QVariantList(elements.begin(), elements.end()));
}

} // namespace TessaroConnector
