/*
 * Turns resource names into files, from redirects or the resource directory, and reads them; Load
 * goes through Locate, so both follow the same rules.
 */
#include "platform/engine/Resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Engine {

Resources::Resources(const QString& directory)
    : m_directory(directory)
{
}

QString Resources::DefaultDirectory()
{
    // For a program in "/opt/app/bin" this gives "/opt/app/resources".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../resources");
}

void Resources::Redirect(const QString& path, const QString& file)
{
    m_redirects.insert(path, file);
}

std::optional<QString> Resources::Locate(const QString& path) const
{
    // A redirect wins over a shipped file and is returned without looking for the file; Load gives
    // none if it cannot be opened.
    if (m_redirects.contains(path))
        return m_redirects.value(path);
    // Some names are put together from what a server sent.
    if (path.split('/').contains(".."))
        return std::nullopt;
    // The name is tried as it stands, then with each ending in this order, so an SVG wins over a
    // PNG of the same name.
    for (const char* ending : {"", ".svg", ".png", ".json", ".xml"}) {
        const QString file = m_directory.path() + '/' + path + ending;
        if (QFileInfo(file).isFile())
            return file;
    }
    return std::nullopt;
}

std::optional<QByteArray> Resources::Load(const QString& path) const
{
    const auto located = Locate(path);
    if (!located)
        return std::nullopt;
    QFile file(*located);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace Engine
