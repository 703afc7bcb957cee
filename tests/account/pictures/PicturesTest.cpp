#include "account/facebook/FacebookIntegration.h"
#include "account/pictures/AvatarFlagResources.h"
#include "account/pictures/SelectAvatarController.h"
#include "account/pictures/ToggleUserImage.h"
#include "connector/users/User.h"
#include "framework/navigation/InstantiatedViews.h"
#include "platform/desktop/DesktopSocialNetwork.h"
#include "tests/journeys/Journey.h"

namespace Testing {
namespace {

using namespace Vorlex;
using Art = AvatarFlagResources;

class Pictures : public SceneTest {
protected:
    Pictures()
    {
        LoadScene(R"(Item {
            AvatarFlagResources { avatarOverrides: ({ "7": "Art/Avatars/tournament" }) }
            UserPicture { objectName: "Small" }
            UserPicture { objectName: "Large"; size: 160 }
        })",
                  {"Vorlex.Account"});
    }

    void Show(const QString& widget, const QString& facebookId, qint64 userId = 1)
    {
        const auto user = std::make_shared<TessaroConnector::User>();
        user->userId = userId;
        user->avatarId = 1001;
        user->facebookId = facebookId;
        Find<ToggleUserImage>(widget)->SetImage(user, true);
    }

    QString SourceOf(const QString& widget) { return Find(widget)->property("source").toString(); }
};

TEST_F(Pictures, IdsWithoutArtFallBack)
{
    EXPECT_EQ(Art::GetAvatarFromId(35), "Art/Avatars/avatar_set_00_34");
    EXPECT_EQ(Art::GetAvatarFromId(2001), "Art/Avatars/avatar_set_20_0");
    EXPECT_EQ(Art::GetAvatarFromId(1000), Art::defaultAvatar);
    EXPECT_EQ(Art::GetTeamAvatarFromId(1020), "Art/Shirts/teamplay_shirt_set_10_19");
    EXPECT_EQ(Art::GetTeamAvatarFromId(0), Art::defaultTeamAvatar);
    EXPECT_EQ(Art::GetFlagFromLanguage(13), "Art/Flags/flag_0");
    EXPECT_EQ(Art::GetLeagueLogo(0), "Art/Divisions/logo_1");
    EXPECT_EQ(Art::GetLeagueTrophy(4), "Art/Divisions/trophy_4");
}

TEST_F(Pictures, AFixedAvatarAndAMissingIdHoldOverTheSocialPicture)
{
    Show("Small", "55", 7);
    EXPECT_EQ(SourceOf("Small"), Art::tournamentAvatar);
    Show("Small", "");
    EXPECT_EQ(SourceOf("Small"), "Art/Avatars/avatar_set_10_0");
}

struct HeldGraph : Platform::DesktopSocialNetwork {
    bool IsInitialized() const override { return isReady; }
    void GetPicture(const QString& query, Engine::Callback<PictureResult> callback) override
    {
        queries.push_back(query);
        callbacks.push_back(callback);
    }

    bool isReady = true;
    QStringList queries;
    std::vector<Engine::Callback<PictureResult>> callbacks;
};

TEST_F(Pictures, ASupersededAnswerIsCachedButNotShown)
{
    HeldGraph graph;
    Show("Small", "../me?x");
    Show("Large", "55");
    EXPECT_EQ(graph.queries, QStringList({"/..%2Fme%3Fx/picture?type=square", "/55/picture?width=200&height=200"}));

    Show("Small", "");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const auto& callback : graph.callbacks)
        callback({.error = {}, .picture = picture});
    EXPECT_EQ(SourceOf("Small"), "Art/Avatars/avatar_set_10_0");
    EXPECT_EQ(SourceOf("Large"), "");
    EXPECT_EQ(FacebookIntegration::Instance()->usersFBProfileImages.size(), 2);

    Show("Large", "55");
    EXPECT_EQ(graph.queries.size(), 2);
}

TEST_F(Pictures, OnlyTheLatestWishIsRetriedWhenTheSdkIsLate)
{
    HeldGraph graph;
    graph.isReady = false;
    Show("Small", "1");
    Show("Small", "2");
    graph.isReady = true;
    Wait(2s);
    EXPECT_EQ(graph.queries, QStringList{"/2/picture?type=square"});
}

TEST_F(Journey, TheLockedAvatarSetCanBePickedFromOnceItIsUnlocked)
{
    LaunchApp();
    Wait(5s);
    int picked = 0;
    Framewell::InstantiatedViews::Instance()->OpenView(
        "SettingsAvatarSelectionView", false, nullptr, Engine::Callback<>::Unowned([&] {
            SelectAvatarController::Init(2, Engine::Callback<int>::Unowned([&](int id) { picked = id; }));
        }));
    ASSERT_TRUE(Reaches("SettingsAvatarSelectionView"));
    Screenshot("avatar-picker");
    EXPECT_FALSE(Find<Engine::Button>("Avatar 2003")->IsInteractable());

    SelectAvatarController::Get().FeatureUnlocked(Vantorra::GameFeature::AvatarPack1);
    Tap("Avatar 2003");
    EXPECT_EQ(picked, 2003);
}

} // namespace
} // namespace Testing
