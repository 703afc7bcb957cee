#pragma once

#include "platform/engine/Role.h"

#include <QByteArray>
#include <QDir>
#include <QHash>

#include <optional>

namespace Engine {

/// The data files shipped with the app, named by their path without the ending: "Localization/English".
class Resources : public Role<Resources> {
public:
    explicit Resources(const QString& directory);

    /// The resources beside the running program.
    [[nodiscard]] static QString DefaultDirectory();

    /// Serves one resource from a file outside the directory.
    void Redirect(const QString& path, const QString& file);

    /// The file behind a resource; none when there is no such resource.
    [[nodiscard]] std::optional<QString> Locate(const QString& path) const;
    [[nodiscard]] std::optional<QByteArray> Load(const QString& path) const;

private:
    QDir m_directory;
    QHash<QString, QString> m_redirects;
};

} // namespace Engine
