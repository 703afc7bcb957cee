#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace Bench {

/// A memory figure of a process, in megabytes, from the kernel's status file: "VmRSS" is what it holds now, "VmHWM" the
/// most it has held. `process` is a process id, or "self".
[[nodiscard]] inline double StatusMegabytes(const QString& process, const QString& field)
{
    QFile status("/proc/" + process + "/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(field + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

[[nodiscard]] inline double ResidentMegabytes()
{
    return StatusMegabytes("self", "VmRSS");
}

} // namespace Bench
