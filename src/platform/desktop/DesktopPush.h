#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/Push.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace Platform {

/// Asks the local backend once a second for what it has pushed. With any other server no push arrives. The player's
/// three choices are kept in "push-settings.json" of the data directory; each is on until it is switched off.
class DesktopPush : public Push {
public:
    explicit DesktopPush(const DataDirectory& directory);

    void GCMNotificationManager() override;
    void Register() override;

    bool isPushEnabled() const override { return m_isEnabled; }
    void setPushEnabled(bool enabled) override { Keep(m_isEnabled, enabled); }
    bool isPushVibrateEnabled() const override { return m_vibrates; }
    void setPushVibrateEnabled(bool enabled) override { Keep(m_vibrates, enabled); }
    bool isPushSoundEnabled() const override { return m_sounds; }
    void setPushSoundEnabled(bool enabled) override { Keep(m_sounds, enabled); }

    [[nodiscard]] bool IsAsking() const { return m_question && !m_question->isFinished(); }

    /// The group of each push in the local backend's answer to a poll, a JSON list of texts; what is not a text is
    /// passed over.
    [[nodiscard]] static QStringList Groups(const QByteArray& answer);

    /// The API root of the game server.
    QString backendRoot;

private:
    void Keep(bool& choice, bool value);
    void Ask();
    static void Deliver(QNetworkReply& reply);

    QString m_token;
    QString m_settingsFile;
    bool m_isEnabled = true;
    bool m_vibrates = true;
    bool m_sounds = true;
    bool m_isRegistered = false;
    QObject m_owner;
    std::optional<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_question;
};

} // namespace Platform
