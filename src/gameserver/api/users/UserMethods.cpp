/*
 * Keeps the current player and answers questions about level, experience, inventory, ads and tests
 * from that one object. The player comes from the cache in Init or from the server through
 * OnLogin, and SetPlayer sees to it that progress is present. Answers to played rounds reach
 * OnUpdateUserProgress, which takes over their progress and raises the event. AddExperienceLocally
 * and AddLocallyToInventory change the held player without caching or announcing it.
 */
#include "gameserver/api/users/UserMethods.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/tournaments/TournamentRequests.h"
#include "platform/native/Preferences.h"

#include <algorithm>
#include <array>

namespace Vantorra {

using namespace TessaroConnector;
using Framewell::Numbers::SaturatingSum;

namespace {

/// A development aid that the app itself never writes.
constexpr char kLevelOverrideKey[] = "developmentLevelOverride";

// AddLocallyToInventory skips these names. The match is exact, so a consumable missing here would
// be kept as an owned item.
constexpr std::array kConsumables{"RefillInk",  "AddInk",     "ChipsPack1", "ChipsPack2",
                                  "ChipsPack3", "ChipsPack4", "ChipsPack5"};
// Features that also take a dashboard slot when they first enter the inventory.
constexpr std::array kWidgets{GameFeature::WidgetWordCount, GameFeature::WidgetSpeedometer1,
                              GameFeature::WidgetEqualizerSpeedometer, GameFeature::WidgetGhostScore};

struct HeldPlayer {
    std::shared_ptr<VorlexSessionUser> player;
};

struct UserEvents {
    Engine::Event<UserProgress> UserProgressRefreshedEvent;
    Engine::Event<std::shared_ptr<VorlexSessionUser>> UserLoggedInEvent;
    Engine::Event<> PlayerReadEvent;
};

// Creates the progress when there is none, so even a getter that calls this may change the player.
UserProgress& ProgressOf(VorlexSessionUser& player)
{
    return player.userProgress ? *player.userProgress : player.userProgress.emplace();
}

// Caps from above only: with a last level of 50, number 51 gives level 50, while lower numbers
// pass through unchanged.
GameLevelConfiguration LevelOrLast(int number)
{
    return GameConfigurationMethods::GetLevelConfiguration(
        std::min(number, GameConfigurationMethods::GetLastLevelNumber()));
}

// Slot 2 is chosen only when it is empty and slot 1 is taken. With both taken, the new widget
// replaces the one in slot 1.
void PutOnDashboard(const QString& widget)
{
    if (FilePersistantManager::GetWidgetSlot2().isEmpty() && !FilePersistantManager::GetWidgetSlot1().isEmpty())
        FilePersistantManager::SetWidgetSlot2(widget);
    else
        FilePersistantManager::SetWidgetSlot1(widget);
}

} // namespace

void UserMethods::Init()
{
    const auto takeProgress = ResponseListener::Unowned(
        [](std::type_index, const std::shared_ptr<Response>& response) { OnUpdateUserProgress(response); });
    QueueExecutor().ListenToRequests<RequestPlayTournamentRound, RequestPlayRound>(takeProgress);

    // Passed as a function, so that the id is looked up when needed and follows a later login.
    FilePersistantManager::ReadPlayerIdWith([] { return Player() ? std::optional(Player()->userId) : std::nullopt; });
    // A player who is already held wins over the cached copy, which may be older.
    if (!Player())
        SetPlayer(Cache().GetCacheEntry<VorlexSessionUser>(VorlexSessionUser::kCacheIdentifier));
}

std::shared_ptr<VorlexSessionUser> UserMethods::Player()
{
    return PlayerState<HeldPlayer>().player;
}

// Null leaves no player held.
void UserMethods::SetPlayer(std::shared_ptr<VorlexSessionUser> player)
{
    if (player)
        ProgressOf(*player);
    PlayerState<HeldPlayer>().player = std::move(player);
}

bool UserMethods::IsLoggedIn()
{
    return !QueueExecutor().IsLoggedOut();
}

void UserMethods::OnLogin(const std::shared_ptr<VorlexSessionUser>& response)
{
    if (!response)
        return;
    if (const auto previous = Player(); previous && previous->userId != response->userId) {
        // Another account logs in on this device without a logout, after a login that failed. What the app holds, and
        // the answers in the store, were the previous player's: their games would show as the new player's. The
        // requests that the previous player left in the store stay, and wait for that player's next login.
        Client().ofPlayer.Clear();
        Cache().ClearEntries();
    }
    // The player is cached after the clearing above, which would otherwise drop the new entry, and
    // held before the events, so that listeners calling Player() see the new one.
    SetPlayer(response);
    Cache().DoCache(response);
    State<UserEvents>().UserLoggedInEvent.Raise(response);
    OnUpdateUserProgress();
}

void UserMethods::RegisterUserProgressRefreshedListener(Engine::Callback<UserProgress> action)
{
    State<UserEvents>().UserProgressRefreshedEvent.Subscribe(std::move(action));
    // Until the configuration is there, the new listener waits for the next announcement.
    if (GameConfigurationMethods::gameConfiguration())
        OnUpdateUserProgress();
}

void UserMethods::UnregisterUserProgressRefreshedListener(const QObject* owner)
{
    State<UserEvents>().UserProgressRefreshedEvent.Unsubscribe(owner);
}

void UserMethods::RegisterUserLoggedInListener(Engine::Callback<std::shared_ptr<VorlexSessionUser>> action)
{
    auto& event = State<UserEvents>().UserLoggedInEvent;
    event.Subscribe(std::move(action));
    if (IsLoggedIn())
        event.Raise(Player());
}

void UserMethods::UnregisterUserLoggedInListener(const QObject* owner)
{
    State<UserEvents>().UserLoggedInEvent.Unsubscribe(owner);
}

Engine::Event<>& UserMethods::PlayerReadEvent()
{
    return State<UserEvents>().PlayerReadEvent;
}

// A null response, another type of answer or one without progress leaves the progress as it is but
// still announces it. OnLogin and the listener registration rely on that.
void UserMethods::OnUpdateUserProgress(const std::shared_ptr<Response>& response)
{
    const auto player = Player();
    if (!player)
        return;
    if (const auto played = std::dynamic_pointer_cast<GameResponse>(response); played && played->userProgress)
        player->userProgress = played->userProgress;
    State<UserEvents>().UserProgressRefreshedEvent.Raise(ProgressOf(*player));
}

// A positive override wins even without a player. Otherwise a level of 0, as when nobody is held,
// counts as 1.
int UserMethods::GetCurrentLevelNumber()
{
    if (const int level = Platform::Preferences::Get().GetInt(kLevelOverrideKey); level > 0)
        return level;
    const int level = Player() ? ProgressOf(*Player()).userExperienceLevel : 0;
    return level == 0 ? 1 : level;
}

GameLevelConfiguration UserMethods::GetCurrentLevel()
{
    return LevelOrLast(GetCurrentLevelNumber());
}

GameLevelConfiguration UserMethods::GetNextLevel()
{
    // The sum saturates because the override can be as high as an int allows; LevelOrLast then
    // caps it.
    return LevelOrLast(SaturatingSum(GetCurrentLevelNumber(), 1));
}

int UserMethods::GetCurrentLevelUpExperience()
{
    return GetCurrentLevel().maximumExperience;
}

int UserMethods::GetCurrentExperience()
{
    return Player() ? ProgressOf(*Player()).userExperience : 0;
}

// The limit itself still belongs to the current level: with a maximum of 100 and 90 held, 10 more
// stays and 11 levels up. The sum is taken in 64 bits so that it cannot overflow.
bool UserMethods::WillLevelUp(int addedXP)
{
    return Player() && GetCurrentLevelNumber() < GameConfigurationMethods::GetLastLevelNumber()
        && GetCurrentLevelUpExperience() < qint64{GetCurrentExperience()} + addedXP;
}

void UserMethods::AddExperienceLocally(int addedXP)
{
    if (const auto player = Player()) {
        // The new progress is built in full before it is assigned, so both values are worked out
        // from the old one. Experience is not reset by a new level: 90 plus 11 is stored as 101.
        player->userProgress = UserProgress{
            .userExperience = SaturatingSum(GetCurrentExperience(), addedXP),
            .userExperienceLevel = GetCurrentLevelNumber() + (WillLevelUp(addedXP) ? 1 : 0),
        };
    }
}

// Compares names only and does not look at the count.
bool UserMethods::HasInventory(const QString& inventoryName)
{
    const auto player = Player();
    return player
        && std::ranges::any_of(player->inventory, [&](const Item& item) { return item.name == inventoryName; });
}

bool UserMethods::HasInventory(GameFeature feature)
{
    return HasInventory(GameConfigurationMethods::GetFeatureDefinitionForFeature(feature).name);
}

void UserMethods::AddLocallyToInventory(const CommerceProduct& product)
{
    const auto player = Player();
    const QString name = product.name.value_or(QString());
    if (!player || std::ranges::any_of(kConsumables, [&](const char* consumable) { return name == consumable; }))
        return;

    // An item already owned only has its count raised, and the return keeps a widget from being
    // put on the dashboard again.
    const auto owned = std::ranges::find(player->inventory, product.name, &Item::name);
    if (owned != player->inventory.end()) {
        owned->count = SaturatingSum(owned->count, 1);
        return;
    }
    player->inventory.push_back({.name = product.name, .count = 1});
    if (std::ranges::any_of(kWidgets, [&](GameFeature widget) { return name == ToString(widget); }))
        PutOnDashboard(name);
}

// Owning the feature or being in the test group is each enough to turn ads off. Without a player
// neither holds, so ads are allowed.
bool UserMethods::AllowAds()
{
    return !HasInventory(ToString(GameFeature::VorlexRemoveAds)) && !InAdsDisabledABTest();
}

// Name and group must match within the same entry; without a player the result is false.
bool UserMethods::InABTest(const QString& name, const QString& testGroup)
{
    const auto isIt = [&](const ABTest& test) { return test.name == name && test.group == testGroup; };
    return Player() && std::ranges::any_of(Player()->abTests, isIt);
}

bool UserMethods::InTeamPlayABTest()
{
    // The suffix after the colon is part of the test's name, and the comparison is exact.
    return InABTest("teamPlayEnabled:0", "1");
}

bool UserMethods::InAdsDisabledABTest()
{
    return InABTest("ApplicationSetting_adsEnabled:0", "1");
}

} // namespace Vantorra
