/*
 * Starts the client in two stages. The first opens the connection, fills in the queue's client
 * fields and sets up the user, configuration, achievement and commerce classes. The second runs on
 * the answer to a login, Facebook login or registration: it stores the user and session in the
 * queue, then starts the remaining classes. Both work on the one ClientState, and frames pump the
 * queue once its start flag is set.
 */
#include "gameserver/api/host/VantorraHost.h"

#include "connector/environment/Environment.h"
#include "connector/users/AccountRequests.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/Advertising.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/native/Device.h"

namespace Vantorra {

using namespace TessaroConnector;

namespace {

Engine::PerRun<ClientState> s_client;

void SetClientFields(QueueExecutor& queue, const std::optional<QString>& locale)
{
    const auto& device = Platform::Device::Get();
    // Only the user agent carries this tag; Platform stays "android" whatever the environment
    // says. Without a tag, version 1.2 gives "Android/Vorlex/1.2".
    const QString platformTag = Environment::GetParameterValue("platformTag").value_or("Android");
    queue.Version = device.AppVersionName();
    queue.Platform = "android";
    queue.UserAgent = platformTag + "/Vorlex/" + device.AppVersionName();
    queue.OSVersion = device.OperatingSystem();
    queue.DeviceModel = device.Model();
    queue.Locale = locale.value_or("en_US");
}

} // namespace

void VantorraHost::InitVantorra(const std::optional<QString>& locale)
{
    VantorraHost* host = Instance();
    // Must come before QueueExecutor() is asked for: that returns the queue inside the current
    // connection, so a reference taken earlier would belong to the one replaced here.
    State().connection = Connection::Open();
    State().isStarted = true;

    auto& queue = QueueExecutor();
    SetClientFields(queue, locale);
    queue.ListenToRequests<RequestLogin, RequestFacebookLogin, RequestRegister>({host, &OnLogin});
    Tessaro::SetAutoSingleOrArrayConverter(true);
    Tessaro::AddTypeTransition<SessionUser, VorlexSessionUser>();

    UserMethods::Init();
    // The session stays unset, so that what needs one waits for the answer to a login.
    if (const auto player = UserMethods::Player())
        queue.UserId = player->userId;

    GameConfigurationMethods::Init();
    AchievementMethods::Init();
    CommerceMethods::Init();

    if (auto* advertising = Advertising::Find())
        advertising->InitializeTracker();
    // The level is read when the lambda is called, not fixed here.
    Tessaro::AddGlobalTrackVar({"level", [] { return TrackValue(UserMethods::GetCurrentLevelNumber()); }});
}

ClientState& VantorraHost::State()
{
    return *s_client;
}

void VantorraHost::Update()
{
    if (IsInitialized())
        QueueExecutor().Update();
}

void VantorraHost::OnLogin(std::type_index /*request*/, const std::shared_ptr<Response>& response)
{
    // A cast to a reference throws std::bad_cast if the response is no SessionUser.
    const auto& user = dynamic_cast<const SessionUser&>(*response);
    auto& queue = QueueExecutor();
    // Set before the persisted requests are queued and before CommonMethods::Init sends its own,
    // so that both find this login's user in the queue.
    queue.UserId = user.userId;
    queue.Session = user.session;
    queue.QueuePersistedRequests();

    PostLoginInit();

    GameMethods::InitOnLogin();
    CommerceMethods::InitOnLogin();
    AchievementMethods::InitOnLogin();
}

// Runs on every login answer, not just the first, so what is called here has to bear being
// repeated.
void VantorraHost::PostLoginInit()
{
    CommonMethods::Init();
    TournamentMethods::Init();
    GameMethods::Init();
    TeamplayMethods::Init();
}

} // namespace Vantorra
