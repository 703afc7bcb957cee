#include "account/achievements/GooglePlayServices.h"
#include "account/facebook/FacebookUserDataModel.h"
#include "connector/json/JsonDocument.h"

#include "connector/environment/FilePersistantManager.h"
#include "tests/journeys/Journey.h"
#include "tests/support/SceneTest.h"

namespace Vorlex {
namespace {

using Vantorra::Achievement;
using Vantorra::GameAchievement;

Achievement Level(const QString& kind, int level)
{
    Achievement achievement;
    achievement.SetName(kind);
    achievement.level = level;
    return achievement;
}

TEST(PlatformAchievements, EachLevelHasItsIdAndLevelsBeyondTheLastShareTheLastId)
{
    const auto key = [](const QString& kind, int level) {
        return GooglePlayServices::GetAchievementKey(Level(kind, level));
    };
    EXPECT_EQ(key("ULTIMATE", 1), key("ULTIMATE", 3));
    EXPECT_NE(key("SPEEDSTER", 1), key("SPEEDSTER", 2));
    EXPECT_EQ(key("SPEEDSTER", 3), key("SPEEDSTER", 0));
    EXPECT_EQ(key("SPEEDSTER", 4), key("SPEEDSTER", 3));
    EXPECT_NE(key("HOOKED", 4), key("HOOKED", 5));
    EXPECT_EQ(key("HOOKED", 5), key("HOOKED", 6));
    EXPECT_EQ(key("NOSUCHKIND", 1), "");

    // 51 different ids in all, each of 18 characters.
    QSet<QString> ids;
    for (int kind = int(GameAchievement::ULTIMATE); kind <= int(GameAchievement::SWEETSIXTEEN); ++kind) {
        for (int level = 1; level <= 5; ++level) {
            Achievement achievement;
            achievement.achievement = GameAchievement(kind);
            achievement.level = level;
            ids.insert(GooglePlayServices::GetAchievementKey(achievement));
        }
    }
    EXPECT_EQ(ids.size(), 51);
    for (const QString& id : ids)
        EXPECT_EQ(id.size(), 18) << id.toStdString();
}

TEST(PlatformAchievements, TheOtherPlatformNamesLevelsByKindAndNumber)
{
    EXPECT_EQ(GameCenter::GetGameCenterKeyForAchievement(Level("DABOMB", 1)), "DABOMB");
    EXPECT_EQ(GameCenter::GetGameCenterKeyForAchievement(Level("DABOMB", 2)), "DABOMB.2");
    EXPECT_EQ(GameCenter::GetGameCenterKeyForAchievement(Level("ULTIMATE", 1)), "ULTIMATE.1");
}

TEST(BusinessIds, ListsAndTextsOfTheAppsAnAccountIsKnownTo)
{
    const auto empty = TessaroConnector::FromJson<FacebookUserDataModel>(R"({"name": "Maja", "ids_for_business": {}})");
    EXPECT_TRUE(empty.IdsForBusiness.GetList().empty());
    EXPECT_FALSE(empty.IdsForBusiness.HasScopedId(QString("1")));
    EXPECT_EQ(empty.IdsForBusiness.ToString(), "[IdsForBusinessModel: AppList=]");

    const auto model = TessaroConnector::FromJson<IdsForBusinessModel>(
        R"({"data": [{"id": "11", "app": {"category": "Games", "link": "l", "name": "Vorlex", "namespace": "v", "id": "7"}},
                     {"id": "12"}]})");
    const auto list = model.GetList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].appId, "7");
    EXPECT_EQ(list[0].appScopedUserId, "11");
    EXPECT_FALSE(list[1].appId);
    EXPECT_TRUE(model.HasScopedId(QString("12")));
    EXPECT_EQ(model.ToString(),
              "[IdsForBusinessModel: AppList=[IdsForBusinessUserAppModel: AppScopedUserId=11, "
              "App=[IdsForBusinessAppDataModel: "
              "AppCategory=Games, AppLink=l, AppName=Vorlex, AppNamespace=v, AppId=7]],"
              "[IdsForBusinessUserAppModel: AppScopedUserId=12, App=],]");
}

/// A share button that carries the activator, beside one that does not.
class TwitterButton : public Testing::SceneTest {
protected:
    void LoadWithTwitter(bool isAvailable)
    {
        Desktop().sharing.isAvailable = isAvailable;
        LoadScene(R"(Item {
                         width: 600; height: 400
                         VorlexSocial {}
                         Row {
                             Button { text: "Tweet"; TwitterActivator {} }
                             Button { text: "Mail" }
                         }
                     })",
                  {"Vorlex.Core", "Vorlex.Ui", "Vorlex.Account"});
    }
};

TEST_F(TwitterButton, IsHiddenOnADeviceWithoutTwitter)
{
    LoadWithTwitter(false);
    EXPECT_FALSE(Sees("Tweet"));
    EXPECT_TRUE(Sees("Mail"));
}

TEST_F(TwitterButton, ShowsWhereTwitterCanShare)
{
    LoadWithTwitter(true);
    EXPECT_TRUE(Sees("Tweet"));
}

using GamesService = Testing::Journey;
using namespace std::chrono_literals;

TEST_F(GamesService, ReportedLevelsReachTheServiceWhoseListShowsThem)
{
    LaunchAsNewPlayer("anna");
    GameCenterFactory::ShowAchievements();
    Wait(1s);
    EXPECT_FALSE(Sees("Achievements")) << "not signed in, and the app starts no sign-in";

    GooglePlayServices::ProcessAuthentication(true);
    EXPECT_TRUE(TessaroConnector::FilePersistantManager::IsGameCenterActive());
    GameCenterFactory::ReportAchievement(Level("HOOKED", 2));
    const auto& held = Desktop().gamesService.achievements;
    ASSERT_TRUE(Eventually([&] { return held.size() == 1; }));
    EXPECT_EQ(held.front().id, GooglePlayServices::GetAchievementKey(Level("HOOKED", 2)));
    EXPECT_TRUE(held.front().completed());

    GameCenterFactory::ShowAchievements();
    EXPECT_TRUE(EventuallySees("Achievements"));
    Screenshot("games-service-achievements");
}

} // namespace
} // namespace Vorlex
