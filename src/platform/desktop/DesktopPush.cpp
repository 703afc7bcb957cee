/*
 * Polls a local backend for pushes and hands them to the scene as messages. The constructor loads
 * the token and the stored choices; GCMNotificationManager starts the repeating Ask, which does
 * nothing until Register has set its flag. Each finished reply goes to Deliver.
 */
#include "platform/desktop/DesktopPush.h"

#include "platform/desktop/PrivateFile.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/TimedCall.h"

#include <QHostAddress>
#include <nlohmann/json.hpp>

namespace Platform {

using namespace Engine;

namespace {

constexpr Seconds kInterval{1};
constexpr int kTimeoutMilliseconds = 10'000;

constexpr auto kEnabledKey = "enabled";
constexpr auto kVibrateKey = "vibrate";
constexpr auto kSoundKey = "sound";

} // namespace

DesktopPush::DesktopPush(const DataDirectory& directory)
    : m_token(PrivateFile::ReadOrMakeId(directory.File("push-id")))
    , m_settingsFile(directory.File("push-settings.json"))
{
    const auto text = PrivateFile::Read(m_settingsFile);
    const auto stored = text ? nlohmann::json::parse(text->toStdString(), nullptr, false) : nlohmann::json();
    if (!stored.is_object())
        return;
    // A missing key or a value that is not a boolean leaves that member at its default, without
    // affecting the other two.
    const auto read = [&stored](const char* key, bool& choice) {
        if (const auto found = stored.find(key); found != stored.end() && found->is_boolean())
            choice = found->get<bool>();
    };
    read(kEnabledKey, m_isEnabled);
    read(kVibrateKey, m_vibrates);
    read(kSoundKey, m_sounds);
}

// choice must refer to one of the three members: the whole file is written from them, so the
// assignment has to come first.
void DesktopPush::Keep(bool& choice, bool value)
{
    choice = value;
    const nlohmann::json stored = {{kEnabledKey, m_isEnabled}, {kVibrateKey, m_vibrates}, {kSoundKey, m_sounds}};
    PrivateFile::Write(m_settingsFile, QByteArray::fromStdString(stored.dump()));
}

void DesktopPush::GCMNotificationManager()
{
    // The host must be a literal loopback address, as a name does not parse as one. backendRoot
    // has to be set before this call.
    if (QHostAddress(QUrl(backendRoot).host()).isLoopback())
        TimedCall::Repeating(kInterval, kInterval, {&m_owner, [this] { Ask(); }});
}

void DesktopPush::Register()
{
    m_isRegistered = true;
    Scene::SendMessage(kReceiver, "RegisterPushId", m_token);
}

void DesktopPush::Ask()
{
    // One question at a time: a tick that comes while a reply is pending is dropped, not queued.
    if (!m_isRegistered || IsAsking())
        return;
    if (!m_network)
        m_network.emplace();
    QNetworkRequest request(QUrl(backendRoot + "push/" + QString::fromLatin1(QUrl::toPercentEncoding(m_token))));
    request.setTransferTimeout(kTimeoutMilliseconds);
    m_question = m_network->get(request);
    QObject::connect(m_question, &QNetworkReply::finished, &m_owner, [reply = m_question.data()] { Deliver(*reply); });
}

void DesktopPush::Deliver(QNetworkReply& reply)
{
    // Asked for first, so that the early return on an error frees the reply too.
    reply.deleteLater();
    if (reply.error() != QNetworkReply::NoError)
        return;
    for (const auto& group : nlohmann::json::parse(reply.readAll().toStdString(), nullptr, false)) {
        if (group.is_string())
            Scene::SendMessage(kReceiver, "NotificationEvent", QString::fromStdString(group));
    }
}

} // namespace Platform
