/*
 * Plays a social network from a few made-up accounts held in profiles. A login sheet picks the
 * account and stores its id in m_token, which CurrentProfile resolves at each use, so a delayed
 * call acts for whoever is logged in by then. Reads and deletions are answered from the account's
 * data after a short delay; posts, shares and requests go to a sheet whose outcome becomes the
 * reply. m_sent numbers the sent items of all kinds in one sequence.
 */
#include "platform/desktop/DesktopSocialNetwork.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/time/TimedCall.h"

#include <QColor>
#include <QPainter>
#include <QRandomGenerator>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace Platform {

using namespace Engine;
using Json = nlohmann::ordered_json;

namespace {

constexpr Seconds kAnswerDelay{0.2};
constexpr int kPictureSize = 200;
// JSON kept as text: it travels as a string inside the profile's JSON, so a reader has to parse it
// a second time.
constexpr auto kGameRequest = R"({"teamplay":false,"teamId":0})";

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

Json People(const std::vector<DesktopSocialNetwork::Friend>& people)
{
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json data = Json::array();
    for (const auto& person : people)
        data.push_back({{"name", Utf8(person.name)}, {"id", Utf8(person.id)}});
    return {{"data", data}};
}

QString NewToken()
{
    // The two numbers are written in hexadecimal without padding, so the length varies, up to 32
    // digits.
    return QString::number(QRandomGenerator::system()->generate64(), 16)
        + QString::number(QRandomGenerator::system()->generate64(), 16);
}

QImage DrawPicture(const QString& id, const QString& name)
{
    QImage picture(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    // The hue, 0 to 359, depends on the id alone, so a person keeps the colour when the name
    // changes.
    picture.fill(QColor::fromHsv(int(qHash(id) % 360), 120, 200));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(kPictureSize / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, name.left(1).toUpper());
    return picture;
}

} // namespace

DesktopSocialNetwork::DesktopSocialNetwork()
{
    const std::vector<Friend> firstFriends{
        {"9000001", "Ingrid Dahl"}, {"9000002", "Femke de Vries"}, {"9000016", "Nils Ek"}, {"9000042", "Diego Ortiz"}};
    const std::vector<Friend> secondFriends{{"9000003", "Freja Holm"},
                                            {"9000008", "Beatriz Lima"},
                                            {"9000029", "Lena Vogel"},
                                            {"9000055", "Odile Marchand"}};
    const std::vector<Friend> invitable{{"9500001", "Kari Nordmann"}, {"9500002", "Piet Jansen"}};
    // The one pending request comes from 9000042, who is among the first account's friends, so
    // NameOf can put a name to it.
    profiles = {
        {.id = "9100001",
         .name = "Maja Lindqvist",
         .locale = "sv_SE",
         .friends = firstFriends,
         .invitable = invitable,
         .requests = {{"9200001", "9000042", kGameRequest}}},
        {.id = "9100002", .name = "Tom Baker", .locale = "en_GB", .friends = secondFriends, .invitable = invitable},
        {.id = "9100003", .name = "Sam", .locale = "en_US"},
    };
}

// Answers that need no sheet go through here, so a callback runs only after the method that was
// called has returned.
void DesktopSocialNetwork::Later(std::function<void()> answer)
{
    TimedCall::After(kAnswerDelay, {&m_owner, std::move(answer)});
}

void DesktopSocialNetwork::Init(Callback<> onInitialized, Callback<bool> /*onHideGame*/)
{
    // The sheets are drawn inside the game, so the game is never hidden.
    Later([this, onInitialized] {
        // initFails is read when the delay is over, not when Init is called. The callback runs
        // after a failure too and carries no result, so only m_isInitialized tells the two apart.
        m_isInitialized = !initFails;
        onInitialized();
    });
}

// Null when nobody is logged in, or when the token's account is no longer in profiles. The pointer
// leads into profiles, so it must not be kept across a change to that container.
const DesktopSocialNetwork::Profile* DesktopSocialNetwork::CurrentProfile() const
{
    if (!m_token)
        return nullptr;
    const auto found = std::ranges::find(profiles, m_token->userId, &Profile::id);
    return found == profiles.end() ? nullptr : &*found;
}

void DesktopSocialNetwork::LogInWithReadPermissions(const QStringList& permissions, Callback<LoginResult> callback)
{
    QStringList names;
    // The sheet answers with an index into this list, so the names must keep the order of
    // profiles: a choice of 1 logs in 9100002. For the same reason profiles must not be reordered
    // while the sheet is open.
    for (const Profile& profile : profiles)
        names.push_back(profile.name);
    const auto answer = [this, permissions, callback](std::optional<int> choice) {
        // Closing the sheet leaves an earlier login in force.
        if (!choice)
            return callback({.cancelled = true, .error = {}, .rawText = R"({"cancelled":true})"});
        // The token is replaced as a whole, so permissions added to an earlier one by
        // LogInWithPublishPermissions are gone.
        m_token = AccessToken{profiles.at(*choice).id, NewToken(), permissions};
        callback({.cancelled = false,
                  .error = {},
                  .rawText = R"({"granted_permissions":")" + permissions.join(',') + "\"}"});
    };
    SimulatedSheet::Show(
        {.title = "Log in to the social network", .body = "Asks for: " + permissions.join(", "), .choices = names},
        {&m_owner, answer});
}

void DesktopSocialNetwork::LogInWithPublishPermissions(const QStringList& permissions, Callback<LoginResult> callback)
{
    if (!m_token) {
        Later([callback] { callback({.cancelled = false, .error = "Not logged in", .rawText = {}}); });
        return;
    }
    const auto answer = [this, permissions, callback](std::optional<int> choice) {
        // The token is looked at again in case it was cleared while the sheet was open; adding to
        // an empty one would be undefined.
        if (!choice || !m_token)
            return callback({.cancelled = true, .error = "The player refused", .rawText = R"({"cancelled":true})"});
        // Only what is missing is added, so asking twice leaves no duplicates. The reply lists
        // what was asked for this time, not all that the token holds.
        for (const QString& permission : permissions) {
            if (!m_token->permissions.contains(permission))
                m_token->permissions.push_back(permission);
        }
        callback({.cancelled = false,
                  .error = {},
                  .rawText = R"({"granted_permissions":")" + permissions.join(',') + "\"}"});
    };
    SimulatedSheet::Show(
        {.title = "Allow posting", .body = "Asks for: " + permissions.join(", "), .choices = {"Allow"}},
        {&m_owner, answer});
}

QString DesktopSocialNetwork::ProfileAnswer(const Profile& profile) const
{
    Json requests = Json::array();
    for (const auto& request : profile.requests) {
        requests.push_back({{"id", Utf8(request.id)},
                            {"from", {{"id", Utf8(request.fromId)}, {"name", Utf8(NameOf(request.fromId))}}},
                            {"data", Utf8(request.data)}});
    }
    Json answer{{"id", Utf8(profile.id)}, {"name", Utf8(profile.name)}, {"locale", Utf8(profile.locale)}};
    // Without requests the key is left out altogether, whereas the two friend lists are written
    // even when empty.
    if (!requests.empty())
        answer["apprequests"] = {{"data", requests}};
    answer["friends"] = People(profile.friends);
    answer["invitable_friends"] = People(profile.invitable);
    return QString::fromStdString(answer.dump());
}

// Searches each account, then its friends, then those it can invite, and returns the first match.
// An unknown id comes back unchanged, so there is always something to show.
QString DesktopSocialNetwork::NameOf(const QString& id) const
{
    for (const Profile& profile : profiles) {
        if (profile.id == id)
            return profile.name;
        for (const auto& people : {profile.friends, profile.invitable}) {
            if (const auto found = std::ranges::find(people, id, &Friend::id); found != people.end())
                return found->name;
        }
    }
    return id;
}

SocialNetwork::GraphResult DesktopSocialNetwork::Answer(const QString& query, Method method,
                                                        const QMap<QString, QString>& form)
{
    // The cast only takes off the const that CurrentProfile adds; this method is not const, and
    // the deletion below has to change the profile.
    auto* profile = const_cast<Profile*>(CurrentProfile());
    if (!profile)
        return {.error = "Not logged in", .rawText = {}};
    // At 2, the next two calls to get this far fail and the third is answered. A call without a
    // login has returned above and uses up none.
    if (failingGraphCalls > 0) {
        --failingGraphCalls;
        return {.error = "A simulated failure", .rawText = R"({"error":{"message":"A simulated failure"}})"};
    }
    // Drops the parameters: "/me?fields=name" is compared as "/me".
    const QString path = QUrl(query).path();
    if (method == Method::Get && path == "/me")
        return {.error = {}, .rawText = ProfileAnswer(*profile)};
    // erase_if returns how many it removed. Deleting "/9200001" succeeds once; a second time it
    // removes 0 and the call ends as unsupported.
    if (method == Method::Delete && std::erase_if(profile->requests, [&](const auto& r) { return "/" + r.id == path; }))
        return {.error = {}, .rawText = R"({"success":true})"};
    // Api sends a post here only if nobody was logged in at the time, so this is reached when a
    // login came during the delay.
    if (method == Method::Post && !form.isEmpty())
        return {.error = {}, .rawText = QString(R"({"id":"%1"})").arg(++m_sent)};
    return {.error = "Unsupported request " + path, .rawText = {}};
}

void DesktopSocialNetwork::Api(const QString& query, Method method, const QMap<QString, QString>& form,
                               Callback<GraphResult> callback)
{
    // Indexed by the value of method, so the order must match the enumerators of Method.
    static const char* const kMethods[] = {"GET", "POST", "DELETE"};
    calls.push_back(QString(kMethods[int(method)]) + ' ' + query);
    // A post by a logged-in player skips Answer, so failingGraphCalls neither fails it nor counts
    // down.
    if (method == Method::Post && CurrentProfile()) {
        QStringList lines;
        for (auto field = form.begin(); field != form.end(); ++field)
            lines.push_back(field.key() + ": " + field.value());
        ShowPost("Post " + query, lines.join('\n'), callback);
        return;
    }
    Later([this, query, method, form, callback] { callback(Answer(query, method, form)); });
}

void DesktopSocialNetwork::ShowPost(const QString& title, const QString& body, Callback<GraphResult> callback)
{
    const auto answer = [this, callback](std::optional<int> choice) {
        if (!choice)
            return callback({.error = "The player cancelled", .rawText = R"({"cancelled":true})"});
        callback({.error = {}, .rawText = QString(R"({"id":"%1"})").arg(++m_sent)});
    };
    SimulatedSheet::Show({.title = title, .body = body, .choices = {"Answer as if posted"}}, {&m_owner, answer});
}

void DesktopSocialNetwork::UploadPhoto(const QString& query, const QByteArray& png, const QString& fileName,
                                       const QString& message, Callback<GraphResult> callback)
{
    calls.push_back("POST " + query);
    // Recorded before the checks, so the photo and its message can be read even after an upload
    // that failed.
    lastPhoto = png;
    lastPhotoMessage = message;
    if (photoUploadFails || !CurrentProfile()) {
        const QString error = CurrentProfile() ? "A simulated failure" : "Not logged in";
        Later([callback, error] { callback({.error = error, .rawText = {}}); });
        return;
    }
    // Bytes that do not decode give a null image, which the sheet shows as 0×0 pixels; the upload
    // still goes on.
    const QImage picture = QImage::fromData(png, "PNG");
    ShowPost("Post " + query,
             QString("image: %1 (%2×%3 pixels, %4 bytes)\nmessage: %5")
                 .arg(fileName)
                 .arg(picture.width())
                 .arg(picture.height())
                 .arg(png.size())
                 .arg(message),
             callback);
}

void DesktopSocialNetwork::GetPicture(const QString& query, Callback<PictureResult> callback)
{
    // Takes the part after the first slash: "/9000001/picture" gives "9000001". No login is
    // needed, and an unknown id still gets a picture, with its own first character as the letter.
    const QString id = QUrl::fromPercentEncoding(query.section('/', 1, 1).toUtf8());
    Later([this, id, callback] { callback({.error = {}, .picture = DrawPicture(id, NameOf(id))}); });
}

void DesktopSocialNetwork::AppRequest(const QString& message, const QStringList& to, const QString& data,
                                      const QString& title, Callback<GraphResult> callback)
{
    QStringList names;
    for (const QString& id : to)
        names.push_back(NameOf(id));
    const QString body = QString("To: %1\n%2\n\nData: %3").arg(names.join(", "), message, data);
    const auto answer = [this, to, callback](std::optional<int> choice) {
        // A cancelled request leaves the error empty, unlike a cancelled post, so the caller has
        // to look for "cancelled" in the raw text.
        if (!choice)
            return callback({.error = {}, .rawText = R"({"cancelled":true})"});
        // The number is sent as text, and the recipients follow in the order given. No profile's
        // pending requests change.
        Json answer{{"request", std::to_string(++m_sent)}, {"to", Json::array()}};
        for (const QString& id : to)
            answer["to"].push_back(Utf8(id));
        callback({.error = {}, .rawText = QString::fromStdString(answer.dump())});
    };
    SimulatedSheet::Show({.title = title, .body = body, .choices = {"Answer as if sent"}}, {&m_owner, answer});
}

void DesktopSocialNetwork::ShareLink(const QString& contentUrl, const QString& title, const QString& description,
                                     const QString& pictureUrl, Callback<GraphResult> callback)
{
    // Goes straight to the sheet, with no check for a login and no entry in calls.
    ShowPost("Share a link", QString("%1\n%2\n\nLink: %3\nPicture: %4").arg(title, description, contentUrl, pictureUrl),
             callback);
}

} // namespace Platform
