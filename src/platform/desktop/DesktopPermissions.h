#pragma once

#include "platform/native/Permissions.h"

#include <QSet>
#include <QStringList>

namespace Platform {

/// Asks in a sheet where the system shows its permission dialog. Tests may set what is granted beforehand.
class DesktopPermissions : public Permissions {
public:
    void grantPermissions(const QString& permissionIdsJson) override;
    [[nodiscard]] bool hasPermissions(const QString& permissionIdsJson) const override;
    [[nodiscard]] bool shouldShowRequestPermissionRationale(const QString& permissionId) const override;

    [[nodiscard]] bool IsGranted(const QString& permissionId) const { return granted.contains(permissionId); }

    QSet<QString> granted;
    QSet<QString> deniedOnce;
    QSet<QString> neverAskAgain;

private:
    void Answer(const QStringList& ids) const;
};

} // namespace Platform
