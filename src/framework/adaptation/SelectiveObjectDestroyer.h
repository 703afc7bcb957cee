#pragma once

#include "framework/core/BehaviourBase.h"

#include <QQmlListProperty>

namespace Framewell {

/// Takes behaviours, and its own item, out of the scene on the platforms that it names.
class SelectiveObjectDestroyer : public Framewell::BehaviourBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal delay MEMBER m_delay)
    Q_PROPERTY(QStringList platforms MEMBER m_platforms)
    Q_PROPERTY(bool destroyThisObject MEMBER m_destroyThisObject)
    Q_PROPERTY(QQmlListProperty<Engine::Behaviour> componentsToDestroy READ ComponentsToDestroy)

protected:
    void Awake() override;

private:
    [[nodiscard]] QQmlListProperty<Engine::Behaviour> ComponentsToDestroy() { return {this, &m_componentsToDestroy}; }
    void DestroyObjects();

    qreal m_delay = 0;
    QStringList m_platforms{"WebPlayer"}; ///< Members of Platform::RuntimePlatform.
    bool m_destroyThisObject = true;
    QList<Engine::Behaviour*> m_componentsToDestroy;
    QList<QPointer<Engine::Behaviour>> m_doomed; ///< Some may go by themselves during the delay.
};

} // namespace Framewell
