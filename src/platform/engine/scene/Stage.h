#pragma once

#include "platform/engine/Role.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace Engine {

/// The window that shows the canvas and feeds the input, with the QML engine that builds the scene.
class Stage : public Role<Stage> {
public:
    /// Settings that Qt reads only once; call it before the application object is made.
    static void PrepareProcess();

    /// `screenShape` is the size of the device's screen; only its proportions count.
    explicit Stage(QSize screenShape);
    ~Stage() override;

    /// Builds a QML file into the canvas and wakes it.
    QQuickItem* Load(const QUrl& file);

    [[nodiscard]] QQuickWindow& Window() { return m_window; }
    [[nodiscard]] QQmlEngine& Qml() { return m_qml; }

private:
    /// Lets the input see which item took each finger.
    class InputWindow : public QQuickWindow {
    protected:
        bool event(QEvent* event) override;
    };

    QQmlEngine m_qml;
    InputWindow m_window;
};

} // namespace Engine
