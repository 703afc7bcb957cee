/*
 * Plays the system's permission dialog and remembers the answers in a JSON file. The constructor
 * loads three sets of ids from it, all of them or none. A request that the sets already settle is
 * answered from them; another one opens a sheet, whose choice updates the sets, saves them and
 * then answers. Results leave through Answer as a message to the scene, so grantPermissions itself
 * returns nothing to its caller.
 */
#include "platform/desktop/DesktopPermissions.h"

#include "platform/desktop/PrivateFile.h"
#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/TimedCall.h"

#include <nlohmann/json.hpp>

namespace Platform {

using namespace Engine;

namespace {

// The values are positions in the list of choices that grantPermissions gives to the sheet, so
// both must keep the same order.
enum Choice { Allow, Deny, DenyForGood };

constexpr auto kGrantedKey = "granted";
constexpr auto kDeniedOnceKey = "deniedOnce";
constexpr auto kNeverAskAgainKey = "neverAskAgain";

/// The ids under the key, or none when the file's record does not have the shape that Keep writes.
std::optional<QSet<QString>> ReadIdSet(const nlohmann::json& record, const char* key)
{
    const auto found = record.find(key);
    if (found == record.end() || !found->is_array())
        return std::nullopt;
    QSet<QString> ids;
    for (const auto& id : *found) {
        // One entry of another type rejects the whole set, and with it the file, so that no
        // answers are loaded in part.
        if (!id.is_string())
            return std::nullopt;
        ids.insert(QString::fromStdString(id.get<std::string>()));
    }
    return ids;
}

// A QSet has no stable order; sorting makes the same answers give the same text each time.
nlohmann::json WriteIdSet(const QSet<QString>& ids)
{
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    nlohmann::json list = nlohmann::json::array();
    for (const QString& id : sorted)
        list.push_back(id.toStdString());
    return list;
}

// Parsing is told not to throw. Text that is not JSON gives a discarded value, which holds no
// string, so the list comes out empty.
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

DesktopPermissions::DesktopPermissions(const DataDirectory& directory)
    : m_file(directory.File("permissions.json"))
{
    const auto text = PrivateFile::Read(m_file);
    if (!text) {
        // When this yields false, Keep writes nothing, and answers given from then on last only as
        // long as the process.
        m_mayWriteFile = PrivateFile::SetAside(m_file);
        return;
    }
    const auto record = nlohmann::json::parse(text->toStdString(), nullptr, false);
    auto grantedIds = record.is_object() ? ReadIdSet(record, kGrantedKey) : std::nullopt;
    auto deniedIds = record.is_object() ? ReadIdSet(record, kDeniedOnceKey) : std::nullopt;
    auto neverIds = record.is_object() ? ReadIdSet(record, kNeverAskAgainKey) : std::nullopt;
    if (!grantedIds || !deniedIds || !neverIds) {
        qWarning("The permissions' answers in %s cannot be read; the app asks again", qPrintable(m_file));
        m_mayWriteFile = PrivateFile::SetAside(m_file);
        return;
    }
    granted = std::move(*grantedIds);
    deniedOnce = std::move(*deniedIds);
    neverAskAgain = std::move(*neverIds);
}

void DesktopPermissions::grantPermissions(const QString& permissionIdsJson)
{
    const QStringList ids = ReadIds(permissionIdsJson);
    // One id still open is enough to ask again about the whole list. An empty list counts as
    // settled, since all_of holds for no elements, and is answered with an empty object.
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
                             // The choice applies to each id in the request, including those
                             // granted before. A dismissed sheet gives no value, which equals
                             // neither Allow nor DenyForGood, so it counts as a single denial.
                             for (const QString& id : ids) {
                                 if (choice == Allow)
                                     granted.insert(id);
                                 else if (choice == DenyForGood)
                                     neverAskAgain.insert(id);
                                 else
                                     deniedOnce.insert(id);
                             }
                             // Saving comes before the answer, so whatever the receiver does in
                             // response finds the choice already recorded.
                             Keep();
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
    // The sets may overlap, as an id is not taken out of one when it enters another: denied first
    // and allowed later, it is in both deniedOnce and granted. Hence all three have to be checked.
    return deniedOnce.contains(permissionId) && !neverAskAgain.contains(permissionId)
        && !granted.contains(permissionId);
}

void DesktopPermissions::Keep() const
{
    if (!m_mayWriteFile)
        return;
    const nlohmann::json record = {{kGrantedKey, WriteIdSet(granted)},
                                   {kDeniedOnceKey, WriteIdSet(deniedOnce)},
                                   {kNeverAskAgainKey, WriteIdSet(neverAskAgain)}};
    PrivateFile::Write(m_file, QByteArray::fromStdString(record.dump()));
}

void DesktopPermissions::Answer(const QStringList& ids) const
{
    // The ordered kind keeps the ids in the order of the request, where plain json would sort
    // them. Asking for "b" and "a" with only "a" granted sends {"b":false,"a":true}.
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    for (const QString& id : ids)
        answer[id.toStdString()] = granted.contains(id);
    Scene::SendMessage(kReceiver, "OnPermissionResponse", QString::fromStdString(answer.dump()));
}

} // namespace Platform
