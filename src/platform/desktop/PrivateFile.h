#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Small files that only their owner can read.
namespace Platform::PrivateFile {

[[nodiscard]] std::optional<QByteArray> Read(const QString& path);

/// Replaces the file whole or not at all; a failure is reported as a warning.
void Write(const QString& path, const QByteArray& contents);

/// Moves a file that cannot be read aside, under a name of its own beside it, so that nothing writes over it.
void SetAside(const QString& path);

/// The 16 random hexadecimal digits in the file, which is made on first use.
[[nodiscard]] QString ReadOrMakeId(const QString& path);

} // namespace Platform::PrivateFile
