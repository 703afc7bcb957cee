#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The device's runtime permissions, named by their Android ids. A request is answered later with the message
/// "OnPermissionResponse" to the scene object named kReceiver: a JSON object of each requested id to whether it is
/// granted.
class Permissions : public Engine::Role<Permissions> {
public:
    static constexpr auto kReceiver = "AndroidPermissions";

    /// Asks the user with the system's own dialog; takes a JSON array of ids.
    virtual void grantPermissions(const QString& permissionIdsJson) = 0;

    /// Whether the first of the ids in the JSON array is granted.
    [[nodiscard]] virtual bool hasPermissions(const QString& permissionIdsJson) const = 0;

    /// Whether the system would explain itself before asking again; false once the user chose never to be asked.
    [[nodiscard]] virtual bool shouldShowRequestPermissionRationale(const QString& permissionId) const = 0;
};

} // namespace Platform
