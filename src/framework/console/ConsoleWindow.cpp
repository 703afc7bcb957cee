/*
 * Catches the process's Qt messages and shows them in an on-screen console. HandleMessage runs on
 * the thread that logs and passes each message to Log, which stores it and sets a flag; Update
 * sees the flag on a later frame and rebuilds the shown lines. OnEnable starts the listening, and
 * both OnDisable and the destructor end it.
 */
#include "framework/console/ConsoleWindow.h"

#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Scrolling.h"
#include "platform/engine/input/Input.h"

namespace Framewell {

using namespace Engine;

namespace {

/// Who gets the process's messages. The lock keeps the console alive while another thread writes to it.
struct Listener {
    std::mutex lock;
    ConsoleWindow* console = nullptr;
    QtMessageHandler previous = nullptr;
} s_listener;

LogType TypeOf(QtMsgType type, const char* category)
{
    // The category is tested before the type, so an exception is recognised whatever severity it
    // was logged with.
    if (qstrcmp(category, Engine::kExceptionCategory) == 0)
        return LogType::Exception;
    switch (type) {
    case QtWarningMsg:
        return LogType::Warning;
    case QtCriticalMsg:
        return LogType::Error;
    case QtFatalMsg:
        return LogType::Exception;
    default:
        return LogType::Log;
    }
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::scoped_lock lock(s_listener.lock);
    if (s_listener.console)
        s_listener.console->Log(message, context.function, TypeOf(type, context.category));
    // The earlier handler still gets every message, whether or not a console listens.
    // StopListening leaves this pointer set, as another thread may still be on its way here.
    s_listener.previous(type, context, message);
}

ConsoleLog::ConsoleState SeverityOf(LogType type)
{
    using enum ConsoleLog::ConsoleState;
    if (type == LogType::Error || type == LogType::Exception)
        return Error;
    return type == LogType::Warning ? Warning : Clear;
}

} // namespace

void ConsoleWindow::Log(const QString& log, const QString& stack, LogType type)
{
    m_log.Add(log, stack, type);
    if (type == LogType::Exception || (type == LogType::Error && m_openOnError))
        m_isMinimized = false;
    // Set after the line is stored. Update clears the flag before it reads the log, so a line
    // added meanwhile brings another refresh.
    m_hasChanged = true;
}

void ConsoleWindow::SetLogSize(int newSize)
{
    m_logSize = newSize;
    m_log.Resize(newSize);
    m_hasChanged = true;
}

void ConsoleWindow::ShowConsoleWindow(bool show)
{
    Engine::Shielded([&] {
        m_isMinimized = !show;
        m_hasChanged = true;
    });
}

void ConsoleWindow::Close()
{
    Engine::Shielded([&] {
        // Only the severity is reset; the lines stay and show again when the console is reopened.
        m_log.ClearState();
        ShowConsoleWindow(false);
    });
}

qreal ConsoleWindow::CalculateButtonHeight() const
{
    // Two rows of 80 give 260; without child buttons only the close button's 100 remains.
    return GetChildButtonHeight() * GetChildButtonRowCount() + CloseButtonHeight;
}

void ConsoleWindow::OnEnable()
{
    // A thread that enters the new handler at once waits here until the previous one has been
    // stored.
    const std::scoped_lock lock(s_listener.lock);
    // When one console takes over from another the handler is already installed; installing it
    // again would make it its own predecessor and recurse without end.
    if (!std::exchange(s_listener.console, this))
        s_listener.previous = qInstallMessageHandler(HandleMessage);
}

void ConsoleWindow::StopListening()
{
    const std::scoped_lock lock(s_listener.lock);
    // A console that was replaced must not cut off its successor, and a second call from the
    // destructor does nothing.
    if (s_listener.console != this)
        return;
    s_listener.console = nullptr;
    qInstallMessageHandler(s_listener.previous);
}

void ConsoleWindow::Update()
{
    // The lines stay still under a finger.
    if (Input::Touches().empty() && m_hasChanged.exchange(false)) {
        emit changed();
        if (m_backgroundTint)
            SetActive(m_backgroundTint, !Minimized());
        if (!Minimized() && m_scrollView)
            ShowLines();
    }
    if (!Minimized())
        DrawGui();
}

void ConsoleWindow::ShowLines()
{
    // Read before the list is replaced, which can move the view. Someone who has scrolled back is
    // not pulled away.
    const bool wasAtEnd = m_scrollView->property("atYEnd").toBool();
    m_shownLines.clear();
    for (const ConsoleLog::Line& line : m_log.Lines())
        m_shownLines.append(QVariantMap{{"text", line.Log}, {"severity", int(SeverityOf(line.Type))}});
    emit linesChanged();
    if (wasAtEnd)
        Scrolling::SetVerticalPosition(m_scrollView, 0);
}

} // namespace Framewell
