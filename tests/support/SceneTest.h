#pragma once

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Stage.h"
#include "tests/support/EngineTest.h"

#include <optional>
#include <span>

namespace Testing {

/// A device with an off-screen window, driven as a player drives it: through real mouse and key events.
///
/// Items are named by their objectName or by the text they show. A tap waits for its item to come into view and to
/// rest, and fails the test when that does not happen. A tap and a trace also wait, as a player does, while the
/// screen is changing and takes no taps; a bare touch does not.
class SceneTest : public EngineTest {
protected:
    /// Builds a scene from QML text, which gets the usual imports, and runs its first frame.
    QQuickItem* LoadScene(const QString& qml, const QStringList& modules = {});

    /// Opens the window for the device in `deviceSettings`, unless it is open.
    Engine::Stage& OpenWindow();
    void CloseWindow();

    /// The topmost item of that name or text that is in view, or null.
    [[nodiscard]] QQuickItem* FindInView(const QString& nameOrText);
    [[nodiscard]] bool Sees(const QString& nameOrText) { return FindInView(nameOrText) != nullptr; }
    [[nodiscard]] bool EventuallySees(const QString& nameOrText, Engine::Seconds patience = 10s);

    /// The texts in view, for a failure message.
    [[nodiscard]] QStringList TextsInView();
    /// Those of the item in view of that name or text, and of what it holds; none when no such item is in view.
    [[nodiscard]] QStringList TextsInView(const QString& within);
    /// The sources of the pictures in view within that item, as TextsInView(within) gives texts.
    [[nodiscard]] QStringList PicturesInView(const QString& within);

    /// What a finger could tap in view, in the order it is drawn: enabled items that take a tap, buttons that react.
    [[nodiscard]] std::vector<QQuickItem*> TappablesInView();
    /// The text field that has the keyboard, or null.
    [[nodiscard]] QQuickItem* FocusedField();

    /// The item of that objectName, active or not, or its behaviour of type T. Throws when there is none.
    template <class T = QQuickItem>
    [[nodiscard]] T* Find(const QString& objectName)
    {
        return Required(Engine::GetComponent<T>(FindItem(objectName)), objectName);
    }

    void Tap(const QString& nameOrText);
    void Tap(QQuickItem* item);

    /// Two taps on one spot as close together as a player's double tap; the second one does not wait.
    void DoubleTap(const QString& nameOrText);

    // One finger, at points of the world. Each takes a frame.
    void TouchDown(QPointF point);
    void TouchMove(QPointF point);
    void TouchUp();

    /// Puts a finger on the first point, moves it through the others and lifts it.
    void Trace(std::span<const QPointF> points);

    /// Drags evenly by a distance (y upward); a short duration makes it a flick.
    void Drag(QPointF from, QPointF by, Engine::Seconds duration = 0.5s);
    void TurnWheel(QPointF point, int notches);

    void Type(const QString& text);
    void PressKey(Qt::Key key);
    void PressBack() { PressKey(Qt::Key_Escape); }

    /// Draws the window, and saves it as `name`.png when VORLEX_SCREENSHOTS names a directory.
    QImage Screenshot(const QString& name);
    /// Draws the window.
    [[nodiscard]] QImage Grab();

private:
    template <class T>
    static T* Required(T* found, const QString& name)
    {
        if (!found)
            throw std::runtime_error("Not in the scene: " + name.toStdString());
        return found;
    }

    [[nodiscard]] static QQuickItem* FindItem(const QString& objectName);
    [[nodiscard]] std::vector<QQuickItem*> ItemsInView();
    [[nodiscard]] QStringList ValuesInView(const QString& within, const char* property);
    void Send(QInputEvent& event);
    void SendMouse(QEvent::Type type, QPointF point);
    void SendKey(int key, const QString& text);
    void WaitForTaps();

    std::optional<Engine::Stage> m_stage;
    QPointF m_finger;
};

} // namespace Testing
