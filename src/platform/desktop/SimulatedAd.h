#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/time/Clock.h"

namespace Platform {

/// A banner, an interstitial or a video that the ad network's stand-in puts where the real network shows its own.
class SimulatedAd : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString adUnitId READ AdUnitId NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(bool isFinished READ IsFinished NOTIFY changed)

public:
    enum class Kind { Banner, Interstitial, Video };

    /// Whether a video was watched to its end. It comes when the ad is closed.
    using Closed = Engine::Callback<bool>;

    /// Puts the ad above the scene; a banner sits at the bottom and lets the scene be touched around it.
    static SimulatedAd* Show(Kind kind, const QString& adUnitId, Engine::Seconds length, Engine::Callback<> clicked,
                             Closed closed);

    Q_INVOKABLE void Click()
    {
        Engine::Shielded([&] { m_clicked(); });
    }
    /// Skips a video that is still running.
    Q_INVOKABLE void Close();

    /// Takes the ad off the screen without reporting it.
    void Remove();

    [[nodiscard]] bool IsBanner() const { return m_kind == Kind::Banner; }

signals:
    void changed();

protected:
    Turn GetTurn() const override { return Turn::Early; }
    void Update() override;

private:
    [[nodiscard]] QString AdUnitId() const { return m_adUnitId; }
    [[nodiscard]] double Progress() const;
    [[nodiscard]] bool IsFinished() const { return m_played >= m_length; }

    Kind m_kind = Kind::Banner;
    QString m_adUnitId;
    Engine::Seconds m_length{};
    Engine::Seconds m_played{};
    Engine::Callback<> m_clicked;
    Closed m_closed;
};

} // namespace Platform
