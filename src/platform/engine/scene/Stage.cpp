#include "platform/engine/scene/Stage.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Canvas.h"
#include "platform/engine/scene/Scene.h"

#include <QCoreApplication>

namespace Engine {

void Stage::PrepareProcess()
{
    // Merged touch moves would let a fast trace skip tiles.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // Game logic and drawing share one thread, so a frame shows what the logic has just decided.
    qputenv("QSG_RENDER_LOOP", "basic");
}

Stage::Stage(QSize screenShape)
{
    m_qml.addImportPath("qrc:/qml");
    m_window.setColor(Qt::black);
    m_window.resize(screenShape);
    Canvas::Get().ShowIn(m_window, screenShape);
    Input::ListenTo(m_window);
}

Stage::~Stage()
{
    // Items must not outlive the QML engine that made them.
    Scene::Clear();
    Canvas::Get().setParentItem(nullptr);
}

bool Stage::InputWindow::event(QEvent* event)
{
    const bool isHandled = QQuickWindow::event(event);
    Input::NoteDelivered(*event);
    return isHandled;
}

QQuickItem* Stage::Load(const QUrl& file)
{
    QQmlComponent component(&m_qml, file);
    return Instantiate(&component, nullptr);
}

} // namespace Engine
