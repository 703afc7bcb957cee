#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlListProperty>

namespace Vorlex {

/// One scene object and the test of the server's settings that it belongs to.
class ABTestingObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* go MEMBER go)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(bool isEnabled MEMBER isEnabled)

public:
    QQuickItem* go = nullptr;
    QString id; ///< The setting's key, without the platform's suffix.
    bool isEnabled = false;
};

/// Switches scene objects on or off by their rows.
class ABTestingActiveWhen : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Vorlex::ABTestingObject> objects READ Objects)
    Q_CLASSINFO("DefaultProperty", "objects")

public:
    [[nodiscard]] static QString ABTestingPlatformKey(const QString& key) { return key + "Android"; }
    /// False when the setting is missing or is no boolean.
    [[nodiscard]] static bool IsABTestingEnabledForKey(const QString& key);

    /// Each row's object is active exactly when the row is enabled.
    void Initialize();

private:
    [[nodiscard]] QQmlListProperty<ABTestingObject> Objects() { return {this, &m_objects}; }

    QList<ABTestingObject*> m_objects;
};

} // namespace Vorlex
