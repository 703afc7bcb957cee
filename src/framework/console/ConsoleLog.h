#pragma once

#include <QString>

#include <deque>
#include <mutex>
#include <vector>

namespace Framewell {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The latest lines of the log. Any thread may use it.
class ConsoleLog {
public:
    enum class ConsoleState { Clear, Warning, Error };

    struct Line {
        LogType Type = LogType::Log;
        QString Stack;
        QString Log;
    };

    /// Empties the log. It keeps one line fewer than its size.
    void Resize(int size);

    /// Throws std::out_of_range for a type that is none of the five.
    void Add(const QString& log, const QString& stack, LogType type);

    /// Oldest first.
    [[nodiscard]] std::vector<Line> Lines() const;

    /// The worst kind of line since the state was cleared.
    [[nodiscard]] ConsoleState State() const;
    void ClearState();

private:
    void Write(const QString& text, const QString& stack, LogType type);

    mutable std::mutex m_lock;
    std::deque<Line> m_lines;
    int m_size = 0;
    ConsoleState m_state = ConsoleState::Clear;
};

} // namespace Framewell
