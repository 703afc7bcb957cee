/*
 * Checks the build's configuration, read from a JSON resource, and the player's settings, read
 * from the preferences with a fallback to those of the previous version. The tests replace the
 * resource with a temporary file and set preferences and device directly on the simulated desktop,
 * then read everything back through the static functions.
 */
#include "connector/environment/Environment.h"
#include "connector/environment/FilePersistantManager.h"
#include "platform/desktop/PrivateFile.h"
#include "tests/support/EngineTest.h"

namespace TessaroConnector {
namespace {

class Configuration : public Testing::EngineTest {
protected:
    void Use(const QByteArray& json)
    {
        Platform::PrivateFile::Write(TemporaryPath("other.json"), json);
        resources.Redirect(Environment::kResourceName, TemporaryPath("other.json"));
    }
};

TEST_F(Configuration, ParametersAndAdIdsFollowTheBuildAndTheDevice)
{
    // A resource that cannot be found yields no value and does not throw.
    resources.Redirect(Environment::kResourceName, TemporaryPath("missing"));
    EXPECT_EQ(Environment::GetParameterValue("apiURL"), std::nullopt);

    // The parameter appears twice, and the type Staging selects "stage". The advertising id is
    // found under a Production key although the type is Staging.
    Use(R"({"type": "Staging", "androidMarket": "amazon",
        "parameters": [{"environment": "Production", "key": "apiURL", "value": "live"},
                       {"environment": "Staging", "key": "apiURL", "value": "stage"}],
        "adConfigIds": [{"key": "Production:Androidamazon:", "value": "phone"}]})");
    EXPECT_EQ(Environment::GetParameterValue("apiURL"), "stage");
    EXPECT_TRUE(Environment::IsDevelopment());
    EXPECT_EQ(Environment::GetAdConfigId(), "phone");

    // The phone's id does not serve a tablet, which has none until one is set below.
    Desktop().device.profile = Platform::DeviceProfile::Tablet();
    EXPECT_EQ(Environment::GetAdConfigId(), std::nullopt);
    Environment::SetAdConfig("Staging:Androidamazon:", "tablet", true);
    EXPECT_EQ(Environment::GetAdConfigId(), "tablet");
    // Setting an empty id makes it read as absent, not as an empty string.
    Environment::SetAdConfig("Staging:Androidamazon:", "", true);
    EXPECT_EQ(Environment::GetAdConfigId(), std::nullopt);
}

TEST_F(Configuration, MalformedTextIsRefused)
{
    // These cover text that is not JSON, a root that is no object, missing fields, an unaccepted
    // type, and parameters that are no list or hold something other than objects.
    for (const char* json : {"", "[]", "{}", R"({"type": "Live", "androidMarket": "google"})",
                             R"({"type": "Staging", "androidMarket": "google", "parameters": {}})",
                             R"({"type": "Staging", "androidMarket": "google", "parameters": [1]})"})
        EXPECT_THROW(std::ignore = Environment::Parse(json), std::runtime_error) << json;
}

TEST_F(Configuration, FreshInstallHasSoundOnAndOnlyOneCountsAsOn)
{
    EXPECT_TRUE(FilePersistantManager::IsSoundOn());
    EXPECT_FALSE(FilePersistantManager::IsTutorialPlayed());
    EXPECT_FALSE(FilePersistantManager::IsLanguageKeyPresent());

    // Sound is on when nothing is stored, but a stored value must be exactly 1: any other, such as
    // 2, reads as off.
    Desktop().preferences.SetInt("sound", 2);
    EXPECT_FALSE(FilePersistantManager::IsSoundOn());
}

TEST_F(Configuration, SettingsFallBackToThePreviousVersionUntilTheyAreSet)
{
    // The old keys contain the player's id, so it has to be known before they are read: a slot
    // digit, then 42, then the name, as in "042WIDGET_SLOTS".
    FilePersistantManager::ReadPlayerIdWith([] { return 42; });
    QSettings& legacy = Desktop().legacyPreferences.settings;
    legacy.setValue("042WIDGET_SLOTS", 21);
    legacy.setValue("142WIDGET_SLOTS", 23);
    legacy.setValue("ACCURACY_RECORD", 90);
    const auto record = [] {
        return FilePersistantManager::GetMigratableFloatSettingAndroidLong("accuracy", "ACCURACY_RECORD", 0);
    };

    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "WidgetSpeedometer1");
    // The old value 23 has no widget to show for it and reads as an empty slot, where 21 gives a
    // name.
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot2(), "");
    EXPECT_EQ(record(), 90);
    EXPECT_EQ(FilePersistantManager::GetMigratableIntSetting("absent", "absent", 5), 0);

    // An empty string counts as set. It hides the old value 21, which would otherwise bring the
    // widget back.
    FilePersistantManager::SetWidgetSlot1("");
    Desktop().preferences.SetFloat("accuracy", 12.5);
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "");
    EXPECT_EQ(record(), 12.5);
}

} // namespace
} // namespace TessaroConnector
