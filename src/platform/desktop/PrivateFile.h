#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Small files that only their owner can read.
namespace Platform::PrivateFile {

/// What the file holds; nothing when no plain file can be read at the path (missing, a folder, a FIFO, unreadable).
[[nodiscard]] std::optional<QByteArray> Read(const QString& path);

/// Replaces the file whole or not at all; a failure is reported as a warning.
void Write(const QString& path, const QByteArray& contents);

/// Renames what stands at the path, a file that cannot be read or a folder, to ".<name>.damaged-<UTC time>" beside it,
/// so that nothing is written over what it may hold; the newest few of a name are kept. A missing or an empty file
/// holds nothing and stays as it is. True when the path may now be written.
[[nodiscard]] bool SetAside(const QString& path);

/// The 16 random hexadecimal digits in the file, which is made on first use. A file that holds anything else, or
/// cannot be read, is set aside and a new id is made.
[[nodiscard]] QString ReadOrMakeId(const QString& path);

} // namespace Platform::PrivateFile
