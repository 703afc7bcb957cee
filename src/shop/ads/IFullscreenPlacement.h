#pragma once

#include "shop/ads/AdConfiguration.h"

#include <QObject>

namespace QORAdSupport {

/// A full-screen placement: what the game asks for by name, and the ad unit of the network behind it. The load state
/// is kept per ad unit, since several placements may share one.
class IFullscreenPlacement {
public:
    IFullscreenPlacement() = default;
    IFullscreenPlacement(const IFullscreenPlacement&) = delete;
    IFullscreenPlacement& operator=(const IFullscreenPlacement&) = delete;
    virtual ~IFullscreenPlacement() = default;

    [[nodiscard]] virtual QString Name() const = 0;
    [[nodiscard]] virtual QString AdUnitId() const = 0;
    [[nodiscard]] virtual QString IntervalId() const = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    virtual void Initialize(const AdPlacementConfiguration& configuration) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void SetupEventListeners() = 0;
    virtual void RemoveEventListeners() = 0;
};

/// The fields that both kinds of full-screen placement copy from their configuration.
class FullscreenPlacementBase : public IFullscreenPlacement {
public:
    [[nodiscard]] QString Name() const override { return m_name; }
    [[nodiscard]] QString AdUnitId() const override { return m_adUnitId; }
    [[nodiscard]] QString IntervalId() const override { return m_intervalId; }

    void Initialize(const AdPlacementConfiguration& configuration) override
    {
        m_name = configuration.name.value_or(QString());
        m_adUnitId = configuration.adUnitId.value_or(QString());
        m_intervalId = configuration.intervalId.value_or(QString());
    }

protected:
    /// Whether an event of the network is about this placement's ad unit.
    [[nodiscard]] bool IsAbout(const QString& adUnitId) const { return adUnitId == m_adUnitId; }
    /// A failure names no ad unit; its text holds the id.
    [[nodiscard]] bool IsFailureAbout(const QString& errorText) const
    {
        return !m_adUnitId.isEmpty() && errorText.contains(m_adUnitId);
    }

    QString m_name;
    QString m_adUnitId;
    QString m_intervalId;
    /// Owns the subscriptions to the network's events.
    QObject m_listener;
};

} // namespace QORAdSupport
