#pragma once

#include "platform/engine/time/Routine.h"

#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Logic that acts on the item it is declared in. Its scene references and settings are properties.
///
/// The engine calls it in this order: Awake once, active or not; OnEnable whenever it begins to run; Start once,
/// before its first Update; Update and LateUpdate every frame; OnDisable whenever it stops running; OnDestroy once.
/// Of the objects that are made together, all have had Awake before the first has OnEnable, parents before children.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    /// Who comes first within each round of calls.
    enum class Turn { Early, Normal, Late };

    using QObject::QObject;

    /// The item that this behaviour acts on.
    [[nodiscard]] QQuickItem* Item() const;

    [[nodiscard]] bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Whether it is enabled and its item is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It ends when the item becomes inactive, and does not start on one that
    /// is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    [[nodiscard]] virtual Turn GetTurn() const { return Turn::Normal; }

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }

    /// Comes with Destroy and at the end of the run. Items that Qt deletes by itself (a Repeater's) go without it.
    virtual void OnDestroy() { }

private:
    friend class Lifecycle;

    enum class LifeStage { Building, Built, Awake, Started, Destroyed };

    void classBegin() final { }
    void componentComplete() final;

    LifeStage m_lifeStage = LifeStage::Building;
    bool m_isEnabled = true;
    bool m_isRunning = false;
};

} // namespace Engine
