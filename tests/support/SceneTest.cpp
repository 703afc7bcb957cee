#include "tests/support/SceneTest.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/TouchLayer.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Transform.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>

#include <ranges>

namespace Testing {

using namespace Engine;

namespace {

constexpr int kWindowHeight = 1156;

/// Between the lift of a player's first tap and the second one.
constexpr Seconds kDoubleTapGap{0.15};

QString TextOf(const QQuickItem* item)
{
    return item->property("text").toString();
}

/// The clock starts anew with every run, but Qt's mouse outlives them all and must not see its time go back.
Seconds EventTime()
{
    static Seconds earlierRuns = 1s;
    static Seconds last{};
    if (earlierRuns + Clock::Time() < last)
        earlierRuns = last + 1s;
    return last = earlierRuns + Clock::Time();
}

/// Whether the item's centre can be seen, leaving aside what lies on top of it.
bool IsInView(const QQuickItem* item)
{
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
        if (above->opacity() == 0 || above->scale() == 0)
            return false;
        if (above->clip() && !above->contains(above->mapFromScene(centre)))
            return false;
    }
    return true;
}

/// The active items in the order they are drawn.
void CollectActive(QQuickItem* item, std::vector<QQuickItem*>& items)
{
    if (!IsActive(item))
        return;
    items.push_back(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectActive(child, items);
}

} // namespace

Stage& SceneTest::OpenWindow()
{
    if (!m_stage) {
        const QSize screen = Desktop().device.ScreenSize();
        m_stage.emplace(screen);
        m_stage->Window().resize(qRound(1.0 * kWindowHeight * screen.width() / screen.height()), kWindowHeight);
        m_stage->Window().show();
        m_stage->Window().requestActivate();
    }
    return *m_stage;
}

void SceneTest::CloseWindow()
{
    m_stage.reset();
}

QQuickItem* SceneTest::LoadScene(const QString& qml, const QStringList& modules)
{
    QString imports;
    for (const QString& module : QStringList{"QtQuick", "QtQuick.Layouts", "Vorlex.Engine"} + modules)
        imports += "import " + module + "; ";
    QQmlComponent component(&OpenWindow().Qml());
    component.setData((imports + qml).toUtf8(), QUrl("qrc:/TestScene.qml"));
    QQuickItem* scene = Instantiate(&component, nullptr);
    Step();
    return scene;
}

std::vector<QQuickItem*> SceneTest::ItemsInView()
{
    std::vector<QQuickItem*> items;
    LayOutNow(Scene::Root());
    CollectActive(Scene::Root(), items);
    std::erase_if(items, std::not_fn(IsInView));
    return items;
}

QQuickItem* SceneTest::FindInView(const QString& nameOrText)
{
    const auto items = ItemsInView();
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const QQuickItem* item) {
        return item->objectName() == nameOrText || TextOf(item) == nameOrText;
    });
    return found == items.rend() ? nullptr : *found;
}

bool SceneTest::EventuallySees(const QString& nameOrText, Seconds patience)
{
    return Eventually([&] { return Sees(nameOrText); }, patience);
}

QStringList SceneTest::TextsInView()
{
    QStringList texts;
    for (const QQuickItem* item : ItemsInView()) {
        if (const QString text = TextOf(item); !text.isEmpty() && (texts.isEmpty() || texts.last() != text))
            texts.append(text);
    }
    return texts;
}

QStringList SceneTest::TextsInView(const QString& within)
{
    return ValuesInView(within, "text");
}

QStringList SceneTest::PicturesInView(const QString& within)
{
    return ValuesInView(within, "source");
}

QStringList SceneTest::ValuesInView(const QString& within, const char* property)
{
    const QQuickItem* holder = FindInView(within);
    QStringList values;
    if (!holder)
        return values;
    for (const QQuickItem* item : ItemsInView()) {
        const QString value = item->property(property).toString();
        if (!value.isEmpty() && (item == holder || holder->isAncestorOf(item)))
            values.append(value);
    }
    return values;
}

std::vector<QQuickItem*> SceneTest::TappablesInView()
{
    std::vector<QQuickItem*> items = ItemsInView();
    std::erase_if(items, [](const QQuickItem* item) {
        if (!item->isEnabled() || !(item->acceptedMouseButtons() & Qt::LeftButton)
            || qobject_cast<const TouchLayer*>(item))
            return true;
        const auto* button = qobject_cast<const Button*>(item);
        return button && !button->IsInteractable();
    });
    return items;
}

QQuickItem* SceneTest::FocusedField()
{
    QQuickItem* focused = m_stage ? m_stage->Window().activeFocusItem() : nullptr;
    const bool takesText = focused && (focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"));
    return takesText && IsActive(focused) ? focused : nullptr;
}

QQuickItem* SceneTest::FindItem(const QString& objectName)
{
    const auto items = GetComponentsInChildren<QQuickItem>(Scene::Root());
    const auto found = std::ranges::find(items, objectName, &QQuickItem::objectName);
    return Required(found == items.end() ? nullptr : *found, objectName);
}

void SceneTest::Tap(const QString& nameOrText)
{
    std::optional<QRectF> lastPlace;
    const auto isAtRest = [&] {
        const QQuickItem* item = FindInView(nameOrText);
        const auto place = item ? std::optional(item->mapRectToScene(item->boundingRect())) : std::nullopt;
        return std::exchange(lastPlace, place) == place && place;
    };
    if (!Eventually(isAtRest, 10s)) {
        throw std::runtime_error(
            QString("Cannot tap \"%1\". In view: %2").arg(nameOrText, TextsInView().join(" | ")).toStdString());
    }
    Tap(FindInView(nameOrText));
}

void SceneTest::Tap(QQuickItem* item)
{
    // The item may go while the app takes no taps; then the finger finds nothing to tap.
    const QPointer<QQuickItem> target(item);
    WaitForTaps();
    if (!target)
        return;
    TouchDown(LocalToWorld(target, {}));
    TouchUp();
}

void SceneTest::DoubleTap(const QString& nameOrText)
{
    Tap(nameOrText);
    Wait(kDoubleTapGap);
    TouchDown(m_finger);
    TouchUp();
}

void SceneTest::WaitForTaps()
{
    if (!Eventually([] { return !Input::IsHoldingTaps(); }, 10s))
        throw std::runtime_error("The app takes no taps");
}

void SceneTest::Send(QInputEvent& event)
{
    // Lists measure a flick's speed by the events' time stamps.
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(EventTime()).count());
    QCoreApplication::sendEvent(&m_stage->Window(), &event);
}

void SceneTest::SendMouse(QEvent::Type type, QPointF point)
{
    m_finger = point;
    const QPointF position = WorldToWindow(point);
    QMouseEvent event(type, position, position, m_stage->Window().mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    Send(event);
    Step();
}

void SceneTest::TouchDown(QPointF point)
{
    SendMouse(QEvent::MouseButtonPress, point);
}

void SceneTest::TouchMove(QPointF point)
{
    SendMouse(QEvent::MouseMove, point);
}

void SceneTest::TouchUp()
{
    SendMouse(QEvent::MouseButtonRelease, m_finger);
}

void SceneTest::Trace(std::span<const QPointF> points)
{
    WaitForTaps();
    TouchDown(points.front());
    for (const QPointF& point : points.subspan(1))
        TouchMove(point);
    TouchUp();
}

void SceneTest::Drag(QPointF from, QPointF by, Seconds duration)
{
    const int moves = std::max(3, qRound(duration.count() * Clock::TargetFrameRate()));
    std::vector<QPointF> points;
    for (int move = 0; move <= moves; ++move)
        points.push_back(from + by * move / moves);
    Trace(points);
}

void SceneTest::TurnWheel(QPointF point, int notches)
{
    const QPointF position = WorldToWindow(point);
    QWheelEvent event(position, m_stage->Window().mapToGlobal(position), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    Send(event);
    Step();
}

void SceneTest::SendKey(int key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        Send(event);
    }
}

void SceneTest::Type(const QString& text)
{
    for (const char32_t character : text.toUcs4())
        SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    Step();
}

void SceneTest::PressKey(Qt::Key key)
{
    SendKey(key, {});
    Step();
}

QImage SceneTest::Grab()
{
    return m_stage->Window().grabWindow();
}

QImage SceneTest::Screenshot(const QString& name)
{
    QImage image = Grab();
    if (const QString directory = qEnvironmentVariable("VORLEX_SCREENSHOTS"); !directory.isEmpty()) {
        QDir().mkpath(directory);
        EXPECT_TRUE(image.save(directory + '/' + name + ".png"));
    }
    return image;
}

} // namespace Testing
