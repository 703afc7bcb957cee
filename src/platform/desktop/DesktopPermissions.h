#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/Permissions.h"

#include <QSet>
#include <QStringList>

namespace Platform {

/// Asks in a sheet where the system shows its permission dialog. As a device does, it keeps the player's answers for
/// the app's later runs, in "permissions.json" of the data directory. Tests may set what is granted beforehand.
class DesktopPermissions : public Permissions {
public:
    explicit DesktopPermissions(const DataDirectory& directory);

    void grantPermissions(const QString& permissionIdsJson) override;
    [[nodiscard]] bool hasPermissions(const QString& permissionIdsJson) const override;
    [[nodiscard]] bool shouldShowRequestPermissionRationale(const QString& permissionId) const override;

    [[nodiscard]] bool IsGranted(const QString& permissionId) const { return granted.contains(permissionId); }

    QSet<QString> granted;
    QSet<QString> deniedOnce;
    QSet<QString> neverAskAgain;

private:
    void Answer(const QStringList& ids) const;
    void Keep() const;

    QString m_file;
    /// False when a damaged record could not be moved out of the way: it is never written over.
    bool m_mayWriteFile = true;
};

} // namespace Platform
