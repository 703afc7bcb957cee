#pragma once

#include <QDateTime>
#include <QDir>

namespace Engine::DamagedFiles {

/// How many moved-aside copies of one file are kept; older ones are deleted.
inline constexpr int kKeptCopies = 3;

/// Moves a file (or a folder) that could not be read out of the way, in the same folder, under a name that says that
/// it is damaged and since when. The name begins with a dot, which no file of ours does, so it never passes for one
/// of them. Returns the new name. Throws `std::runtime_error`, and leaves the file as it was, when it cannot be moved.
QString SetAside(const QDir& folder, const QString& fileName, const QDateTime& when);

/// Deletes the copies of one file that were set aside, or with no name given every copy in the folder: for when the
/// player chooses to drop what the device keeps.
void RemoveCopies(const QDir& folder, const QString& fileName = {});

} // namespace Engine::DamagedFiles
