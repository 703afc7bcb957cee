/*
 * Keeps a bounded queue of log lines and the worst severity seen, both under one lock. Add splits
 * a message into lines through Write and raises the state; Lines hands out a copy, so a reader
 * needs no lock.
 */
#include "framework/console/ConsoleLog.h"

#include <QStringList>

#include <stdexcept>

namespace Framewell {

void ConsoleLog::Resize(int size)
{
    const std::scoped_lock lock(m_lock);
    m_size = size;
    m_lines.clear();
}

void ConsoleLog::Add(const QString& log, const QString& stack, LogType type)
{
    if (type < LogType::Error || type > LogType::Exception)
        throw std::out_of_range("There is no such log type");
    // Held across both writes, so that no other thread's lines fall between an error and its call
    // stack.
    const std::scoped_lock lock(m_lock);
    Write(log, stack, type);
    // A warning must not lower an earlier error. Assert and Log leave the state alone.
    if (type == LogType::Warning && m_state == ConsoleState::Clear)
        m_state = ConsoleState::Warning;
    if (type == LogType::Error || type == LogType::Exception) {
        m_state = ConsoleState::Error;
        Write("Call stack:\n" + stack, stack, type);
    }
}

std::vector<ConsoleLog::Line> ConsoleLog::Lines() const
{
    const std::scoped_lock lock(m_lock);
    return {m_lines.begin(), m_lines.end()};
}

ConsoleLog::ConsoleState ConsoleLog::State() const
{
    const std::scoped_lock lock(m_lock);
    return m_state;
}

void ConsoleLog::ClearState()
{
    const std::scoped_lock lock(m_lock);
    m_state = ConsoleState::Clear;
}

void ConsoleLog::Write(const QString& text, const QString& stack, LogType type)
{
    for (const QString& piece : text.split('\n')) {
        m_lines.push_back({type, stack, piece});
        // A size of 4 keeps 3 lines; 1 or less keeps none.
        if (std::ssize(m_lines) >= m_size)
            m_lines.pop_front();
    }
}

} // namespace Framewell
