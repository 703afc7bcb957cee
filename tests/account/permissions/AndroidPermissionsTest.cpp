#include "account/permissions/AndroidPermissions.h"
#include "tests/support/SceneTest.h"

#include <QObject>

namespace Testing {
namespace {

using namespace Vorlex;
using Permission = AndroidPermissions::Permission;

constexpr auto kPhoneState = "android.permission.READ_PHONE_STATE";

class Permissions : public SceneTest {
protected:
    Permissions()
    {
        LoadScene(R"(Item { objectName: "AndroidPermissions"; AndroidPermissions {} })", {"Vorlex.Account"});
    }

    /// Asks for the phone's state, and notes each answer under the name of the asker.
    void Ask(const QString& asker)
    {
        AndroidPermissions::Instance()->GrantPermission(
            Permission::READ_PHONE_STATE,
            {&m_owner, [this, asker](const AndroidPermissions::Granted& granted) {
                 const auto entry = granted.find(Permission::READ_PHONE_STATE);
                 answers.append(asker + (entry == granted.end() ? " none" : entry->second ? " yes" : " no"));
             }});
    }

    QStringList answers;

private:
    QObject m_owner;
};

TEST_F(Permissions, TheLatestAskerHearsTheSystemsAnswerOnce)
{
    Ask("first");
    Ask("second");
    Tap("Allow");
    Tap("Dismiss");
    EXPECT_EQ(answers, QStringList{"second yes"});
    EXPECT_TRUE(AndroidPermissions::HasPermission(Permission::READ_PHONE_STATE));
    EXPECT_FALSE(AndroidPermissions::CanShowAndroidPermissionDialog(Permission::READ_PHONE_STATE));

    // Granted, it is answered without a dialog.
    Ask("third");
    Wait(0.1s);
    EXPECT_EQ(answers.last(), "third yes");
}

TEST_F(Permissions, AnAnswerReachesOnlyTheRequestOfItsOwnIds)
{
    AndroidPermissions& permissions = *AndroidPermissions::Instance();
    Ask("asker");
    permissions.OnPermissionResponse(QString(R"({"%1": false, "android.permission.CAMERA": true})").arg(kPhoneState));
    permissions.OnPermissionResponse("not json");
    EXPECT_TRUE(answers.isEmpty());
    permissions.OnPermissionResponse(QString(R"({"%1": false})").arg(kPhoneState));
    permissions.OnPermissionResponse(QString(R"({"%1": true})").arg(kPhoneState));
    EXPECT_EQ(answers, QStringList{"asker no"});

    QStringList ids{"b", kPhoneState, "a"};
    EXPECT_EQ(AndroidPermissions::GetCallbackReference(ids), QString("a") + kPhoneState + "b");
    EXPECT_EQ(AndroidPermissions::GetPermissionArrayJSON({Permission::READ_PHONE_STATE}),
              QString(R"(["%1"])").arg(kPhoneState));
}

TEST_F(Permissions, AnAskerMayAskAgainFromItsAnswer)
{
    AndroidPermissions& permissions = *AndroidPermissions::Instance();
    QObject owner;
    permissions.GrantPermission(Permission::READ_PHONE_STATE, {&owner, [this] { Ask("again"); }});
    Tap("Deny");
    Tap("Allow");
    EXPECT_EQ(answers, QStringList{"again yes"});
}

} // namespace
} // namespace Testing
