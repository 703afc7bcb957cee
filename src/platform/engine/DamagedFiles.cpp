/*
 * Renames unreadable files to hidden, time-stamped copies and prunes the old ones. The copies'
 * names are the sole record: ListCopies parses them back into stamp and count, and both the choice
 * of the next name and the pruning rely on its order.
 */
#include "platform/engine/DamagedFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace Engine::DamagedFiles {
namespace {

// The suffix pattern in ListCopies takes at most two digits, so a copy numbered 100 would not be
// recognised or pruned.
constexpr int kMostPerSecond = 99;
/// In bytes, as most file systems take it.
constexpr qsizetype kLongestFileName = 255;

QString PrefixOf(const QString& fileName)
{
    return '.' + fileName + ".damaged-";
}

QString StampOf(const QDateTime& when)
{
    // UTC and a fixed width, largest unit first, make the order of the text the order of time.
    return when.toUTC().toString("yyyyMMdd'T'HHmmss'Z'");
}

/// When a copy was made, and which of those made in the same second it is, to be sorted by.
struct Copy {
    QString stamp;
    // A name without a number is the first of its second.
    int count = 1;
    QString name;
};

/// The newest first.
std::vector<Copy> ListCopies(const QDir& folder, const QString& fileName)
{
    static const QRegularExpression kSuffix(R"(^(\d{8}T\d{6}Z)(?:-(\d{1,2}))?$)");
    const QString prefix = PrefixOf(fileName);
    std::vector<Copy> copies;
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(prefix))
            continue;
        const auto match = kSuffix.match(QStringView(name).sliced(prefix.size()));
        if (match.hasMatch())
            copies.push_back({match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1, name});
    }
    std::ranges::sort(
        copies, [](const Copy& a, const Copy& b) { return std::tie(a.stamp, a.count) > std::tie(b.stamp, b.count); });
    return copies;
}

/// After every copy of the file, also of the same second: a copy that was deleted leaves no gap to fill.
QString NameForCopy(const QDir& folder, const QString& fileName, const QDateTime& when)
{
    const QString stamp = StampOf(when);
    int count = 0;
    for (const Copy& copy : ListCopies(folder, fileName)) {
        // The highest number counts, not the first free one: with 1 and 3 left, the next is 4. A
        // reused 2 would sort as older than 3 and be pruned too early.
        if (copy.stamp == stamp)
            count = std::max(count, copy.count);
    }
    if (count >= kMostPerSecond)
        throw std::runtime_error("too many copies in one second");
    // The first copy of a second gets no number; the next finds a count of 1 and ends in "-2".
    const QString name = PrefixOf(fileName) + stamp + (count == 0 ? QString() : '-' + QString::number(count + 1));
    // Measured in encoded form, because a character outside ASCII can take several bytes.
    if (QFile::encodeName(name).size() > kLongestFileName)
        throw std::runtime_error("the name of a copy would be too long");
    return name;
}

void Delete(const QString& path)
{
    // A link to a folder is removed as a link, so that the contents of its target stay.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void DeleteAllButTheNewest(const QDir& folder, const QString& fileName)
{
    const std::vector<Copy> copies = ListCopies(folder, fileName);
    // The list has the newest first, so with five copies those at index 3 and 4 go.
    for (std::size_t index = kKeptCopies; index < copies.size(); ++index)
        Delete(folder.filePath(copies[index].name));
}

} // namespace

QString SetAside(const QDir& folder, const QString& fileName, const QDateTime& when)
{
    const QString name = NameForCopy(folder, fileName, when);
    QFile file(folder.filePath(fileName));
    if (!file.rename(folder.filePath(name)))
        throw std::runtime_error(file.errorString().toStdString());
    // Pruning waits until the move has succeeded, so a failed one costs no older copy.
    DeleteAllButTheNewest(folder, fileName);
    return name;
}

void RemoveCopies(const QDir& folder, const QString& fileName)
{
    const QString pattern = fileName.isEmpty() ? QString(".*.damaged-*") : PrefixOf(fileName) + '*';
    // The leading dot hides the copies on Unix, so the listing has to ask for hidden entries.
    for (const QString& name : folder.entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System))
        Delete(folder.filePath(name));
}

} // namespace Engine::DamagedFiles
