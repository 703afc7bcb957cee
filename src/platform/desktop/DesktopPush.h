#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/Push.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <optional>

namespace Platform {

/// Asks the local backend once a second for what it has pushed. With any other server no push arrives.
class DesktopPush : public Push {
public:
    explicit DesktopPush(const DataDirectory& directory);

    void GCMNotificationManager() override;
    void Register() override;

    bool isPushEnabled() const override { return isEnabled; }
    void setPushEnabled(bool enabled) override { isEnabled = enabled; }
    bool isPushVibrateEnabled() const override { return vibrates; }
    void setPushVibrateEnabled(bool enabled) override { vibrates = enabled; }
    bool isPushSoundEnabled() const override { return sounds; }
    void setPushSoundEnabled(bool enabled) override { sounds = enabled; }

    [[nodiscard]] bool IsAsking() const { return m_question && !m_question->isFinished(); }

    /// The API root of the game server.
    QString backendRoot;

    bool isEnabled = true;
    bool vibrates = true;
    bool sounds = true;

private:
    void Ask();
    static void Deliver(QNetworkReply& reply);

    QString m_token;
    bool m_isRegistered = false;
    QObject m_owner;
    std::optional<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_question;
};

} // namespace Platform
