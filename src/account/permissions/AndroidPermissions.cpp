/*
 * Passes permission requests to the device as JSON and matches each answer to the callback waiting
 * for it. GrantPermission stores the callback under a key made from the requested ids, and
 * OnPermissionResponse builds the same key from the ids in the answer. The match therefore depends
 * on the answer naming exactly the ids that were asked for. Instance gives other code the one
 * object that holds these callbacks.
 */
#include "account/permissions/AndroidPermissions.h"

#include "framework/core/Debug.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/Permissions.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Vorlex {

using Framewell::Debug;
using Platform::Permissions;

namespace {

/// By Permission.
constexpr std::array kPermissionIds{"android.permission.READ_PHONE_STATE"};

Engine::PerRun<AndroidPermissions*> s_instance;

QStringList IdsOf(const std::vector<AndroidPermissions::Permission>& permissions)
{
    QStringList ids;
    for (const AndroidPermissions::Permission permission : permissions)
        ids.append(AndroidPermissions::IdOf(permission));
    return ids;
}

} // namespace

QString AndroidPermissions::IdOf(Permission permission)
{
    // The enumerator's value is the index, so a new permission needs its id at the same position
    // in the array. One without an id makes at() throw.
    return kPermissionIds.at(std::size_t(permission));
}

AndroidPermissions* AndroidPermissions::Instance()
{
    // The search covers calls made before Start has stored the object. A search that finds nothing
    // leaves null, so the next call searches again.
    if (!*s_instance) {
        const auto found = Engine::Scene::FindObjectsOfType<AndroidPermissions>();
        *s_instance = found.empty() ? nullptr : found.front();
    }
    return *s_instance;
}

void AndroidPermissions::Start()
{
    *s_instance = this;
}

void AndroidPermissions::OnDestroy()
{
    // Clears the pointer only if it is still this object's, so that a late destruction does not
    // wipe out a successor that has already started.
    if (*s_instance == this)
        *s_instance = nullptr;
}

bool AndroidPermissions::HasPermission(Permission permission)
{
    return HasPermission(std::vector{permission});
}

bool AndroidPermissions::HasPermission(const std::vector<Permission>& permissions)
{
    return Permissions::Get().hasPermissions(GetPermissionArrayJSON(permissions));
}

void AndroidPermissions::GrantPermission(Permission permission, Answer callback)
{
    GrantPermission(std::vector{permission}, std::move(callback));
}

void AndroidPermissions::GrantPermission(const std::vector<Permission>& permissions, Answer callback)
{
    Debug::Log("GrantPermission");
    // Stored before the device is asked, so that the callback is in place whenever the answer
    // comes. List each permission once: the parsed answer holds an id only once, so a repeated one
    // would make a key that no answer matches.
    m_callbacks[GetCallbackReference(permissions)] = std::move(callback);
    const QString json = GetPermissionArrayJSON(permissions);
    Debug::Log("nativePermissionsJson: " + json);
    Permissions::Get().grantPermissions(json);
}

bool AndroidPermissions::CanShowAndroidPermissionDialog(Permission permission)
{
    Debug::Log("CanShowAndroidPermissionDialog: " + IdOf(permission));
    return Permissions::Get().shouldShowRequestPermissionRationale(IdOf(permission));
}

void AndroidPermissions::OnPermissionResponse(const QString& permissionIdsJson)
{
    const auto answer = nlohmann::json::parse(permissionIdsJson.toStdString(), nullptr, false);
    // Text that cannot be parsed also ends here, because parsing with exceptions off gives a
    // discarded value, which is no object.
    if (!answer.is_object()) {
        Debug::LogError("Unreadable permission answer: " + permissionIdsJson);
        return;
    }
    QStringList ids;
    Granted granted;
    for (const auto& [id, isGranted] : answer.items()) {
        // Each id goes into the key, even an unknown one, because the key must cover the whole
        // answer. The map for the callback takes only known ids with a true or false value, so a
        // callback must be ready for a missing entry.
        ids.append(QString::fromStdString(id));
        const auto known = std::ranges::find(kPermissionIds, ids.back());
        if (known != kPermissionIds.end() && isGranted.is_boolean())
            granted[Permission(known - kPermissionIds.begin())] = isGranted.get<bool>();
    }
    // An answer that nobody waits for is dropped without a message.
    const auto pending = m_callbacks.find(GetCallbackReference(ids));
    if (pending == m_callbacks.end())
        return;
    // Taken out first, so that the callback may ask again under the same key.
    const Answer callback = std::move(pending->second);
    m_callbacks.erase(pending);
    callback(granted);
}

QString AndroidPermissions::GetPermissionArrayJSON(const std::vector<Permission>& permissions)
{
    nlohmann::json array = nlohmann::json::array();
    for (const QString& id : IdsOf(permissions))
        array.push_back(id.toStdString());
    return QString::fromStdString(array.dump());
}

QString AndroidPermissions::GetCallbackReference(const std::vector<Permission>& permissions)
{
    QStringList ids = IdsOf(permissions);
    return GetCallbackReference(ids);
}

QString AndroidPermissions::GetCallbackReference(QStringList& permissionIds)
{
    // Sorting makes the key independent of order: a request for B and A and an answer with A and B
    // both give A followed by B. The caller's own list is reordered by this.
    permissionIds.sort();
    return permissionIds.join(QString());
}

} // namespace Vorlex
