#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/scene/Behaviour.h"

#include <QStringList>

#include <map>
#include <vector>

namespace Vorlex {

/// Asks the device for runtime permissions and hands each answer to the callback that asked for it. Its item is named
/// Platform::Permissions::kReceiver, to which the device sends its answers.
class AndroidPermissions : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Permission { READ_PHONE_STATE };

    using Granted = std::map<Permission, bool>;
    using Answer = Engine::Callback<const Granted&>;

    /// The one in the scene; null when there is none.
    [[nodiscard]] static AndroidPermissions* Instance();

    [[nodiscard]] static bool HasPermission(Permission permission);
    [[nodiscard]] static bool HasPermission(const std::vector<Permission>& permissions);

    /// A newer request for the same permissions replaces the callback of an older one that is still unanswered.
    void GrantPermission(Permission permission, Answer callback);
    void GrantPermission(const std::vector<Permission>& permissions, Answer callback);

    /// Whether the system will still show its dialog for it; false once the user chose never to be asked again.
    [[nodiscard]] static bool CanShowAndroidPermissionDialog(Permission permission);

    /// The device's answer: a JSON object of permission id to granted.
    Q_INVOKABLE void OnPermissionResponse(const QString& permissionIdsJson);

    [[nodiscard]] static QString GetPermissionArrayJSON(const std::vector<Permission>& permissions);
    [[nodiscard]] static QString GetCallbackReference(const std::vector<Permission>& permissions);
    /// Sorts the ids.
    [[nodiscard]] static QString GetCallbackReference(QStringList& permissionIds);

    [[nodiscard]] static QString IdOf(Permission permission);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::map<QString, Answer> m_callbacks;
};

} // namespace Vorlex
