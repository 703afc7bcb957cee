#pragma once

#include "platform/engine/time/Clock.h"

#include <QEasingCurve>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// One number of one item over time: `ClipTrack { target: card; property: "scale"; times: [0, 0.2]; values: [0.8, 1]
/// }`. Besides the item's own properties there are "offsetX" and "offsetY", its distance from its laid-out place (y
/// upward).
class ClipTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER m_target)
    Q_PROPERTY(QString property MEMBER m_property)
    Q_PROPERTY(QList<qreal> times MEMBER m_times)
    Q_PROPERTY(QList<qreal> values MEMBER m_values)
    Q_PROPERTY(int easing MEMBER m_easing)

public:
    [[nodiscard]] Seconds Length() const;

    /// Shows the value at `time`; with a weight below 1, mixed into the value that is there.
    void Sample(Seconds time, qreal weight) const;

private:
    [[nodiscard]] qreal ValueAt(qreal time) const;
    [[nodiscard]] qreal Read() const;
    void Write(qreal value) const;

    QPointer<QQuickItem> m_target;
    QString m_property;
    QList<qreal> m_times;
    QList<qreal> m_values;
    int m_easing = QEasingCurve::OutQuad; ///< From each key to the next; one of QML's Easing values.
};

/// A named animation made of tracks, played by an AnimationPlayer.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool loops MEMBER loops)
    Q_PROPERTY(QQmlListProperty<Engine::ClipTrack> tracks READ Tracks)
    Q_CLASSINFO("DefaultProperty", "tracks")

public:
    [[nodiscard]] Seconds Length() const;
    void Sample(qreal weight = 1) const;

    QString name;
    bool loops = false;
    Seconds time{};
    qreal speed = 1;

private:
    [[nodiscard]] QQmlListProperty<ClipTrack> Tracks() { return {this, &m_tracks}; }

    QList<ClipTrack*> m_tracks;
};

} // namespace Engine
