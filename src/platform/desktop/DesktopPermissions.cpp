#include "platform/desktop/DesktopPermissions.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/TimedCall.h"

#include <nlohmann/json.hpp>

namespace Platform {

using namespace Engine;

namespace {

enum Choice { Allow, Deny, DenyForGood };

QStringList ReadIds(const QString& permissionIdsJson)
{
    QStringList ids;
    for (const auto& id : nlohmann::json::parse(permissionIdsJson.toStdString(), nullptr, false)) {
        if (id.is_string())
            ids.append(QString::fromStdString(id.get<std::string>()));
    }
    return ids;
}

} // namespace

void DesktopPermissions::grantPermissions(const QString& permissionIdsJson)
{
    const QStringList ids = ReadIds(permissionIdsJson);
    const bool isSettled = std::ranges::all_of(
        ids, [this](const QString& id) { return granted.contains(id) || neverAskAgain.contains(id); });
    // The system answers at once, without a dialog, when there is nothing left to ask.
    if (isSettled) {
        TimedCall::After(Seconds(0), Callback<>::Unowned([this, ids] { Answer(ids); }));
        return;
    }
    SimulatedSheet::Contents contents{.title = "Allow Vorlex to see the phone's call state?",
                                      .body = ids.join('\n'),
                                      .choices = {"Allow", "Deny", "Deny and don't ask again"},
                                      .cancel = "Dismiss"};
    SimulatedSheet::Show(contents, SimulatedSheet::Answer::Unowned([this, ids](std::optional<int> choice) {
                             for (const QString& id : ids) {
                                 if (choice == Allow)
                                     granted.insert(id);
                                 else if (choice == DenyForGood)
                                     neverAskAgain.insert(id);
                                 else
                                     deniedOnce.insert(id);
                             }
                             Answer(ids);
                         }));
}

bool DesktopPermissions::hasPermissions(const QString& permissionIdsJson) const
{
    const QStringList ids = ReadIds(permissionIdsJson);
    return !ids.isEmpty() && granted.contains(ids.front());
}

bool DesktopPermissions::shouldShowRequestPermissionRationale(const QString& permissionId) const
{
    return deniedOnce.contains(permissionId) && !neverAskAgain.contains(permissionId)
        && !granted.contains(permissionId);
}

void DesktopPermissions::Answer(const QStringList& ids) const
{
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    for (const QString& id : ids)
        answer[id.toStdString()] = granted.contains(id);
    Scene::SendMessage(kReceiver, "OnPermissionResponse", QString::fromStdString(answer.dump()));
}

} // namespace Platform
