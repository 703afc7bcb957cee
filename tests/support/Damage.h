#pragma once

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

namespace Testing {

/// What a crash, a power cut or a careless hand leaves of a device's file.
enum class Damage { CutInHalf, RandomBytes, Empty, Folder, Unreadable };

inline const char* NameOf(Damage damage)
{
    constexpr const char* kNames[] = {"cut in half", "random bytes", "empty", "a folder", "unreadable"};
    return kNames[int(damage)];
}

/// Root reads a file whatever its permissions say.
inline bool CanMakeUnreadable()
{
    return geteuid() != 0;
}

/// Does that to the file, which exists, and gives what it holds afterwards.
inline QByteArray Inflict(Damage damage, const QString& path)
{
    QFile file(path);
    QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    switch (damage) {
    case Damage::CutInHalf:
        contents.truncate(contents.size() / 2);
        break;
    case Damage::RandomBytes: {
        QRandomGenerator random(7);
        for (char& byte : contents)
            byte = char(random.bounded(256));
        break;
    }
    case Damage::Empty:
        contents.clear();
        break;
    case Damage::Folder:
        QFile::remove(path);
        QDir().mkpath(path + "/inside");
        return {};
    case Damage::Unreadable:
        QFile::setPermissions(path, {});
        return contents;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
    return contents;
}

} // namespace Testing
