#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlListProperty>

namespace Vorlex {

/// The items that the dashboard shows in one mode.
class DashboardModeOption : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mode MEMBER mode)
    Q_PROPERTY(QQmlListProperty<QQuickItem> items READ Items)

public:
    int mode = 0;
    QList<QQuickItem*> items;

private:
    QQmlListProperty<QQuickItem> Items() { return {this, &items}; }
};

/// The strip of small items below the header, which follows the screen in view. A screen declares its mode with a
/// DashboardEventHandler; one that has none hides the strip, unless it is modal.
class DashboardController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Vorlex::DashboardModeOption> configurations READ Configurations)
    Q_PROPERTY(QQuickItem* widgetParent MEMBER m_widgetParent)
    Q_PROPERTY(QQuickItem* widgetNavBar MEMBER m_widgetNavBar)

public:
    enum DashboardMode { Default, TeamPlay, Game, Hidden };
    Q_ENUM(DashboardMode)

    /// Does nothing for a mode without a configuration.
    void SetMode(DashboardMode mode);
    void DisableAllWidgets();

protected:
    void Awake() override;

private:
    QQmlListProperty<DashboardModeOption> Configurations() { return {this, &m_dashboardConfigurations}; }
    void FollowScreensBelow(QQuickItem* root);

    QList<DashboardModeOption*> m_dashboardConfigurations;
    QQuickItem* m_widgetParent = nullptr;
    QQuickItem* m_widgetNavBar = nullptr;
};

} // namespace Vorlex
