/*
 * Checks the readers of a social network's JSON answer, then the lookup of enumeration values by
 * name. One answer goes through four readers, which pick different parts of it; an answer of
 * another shape throws instead of giving a partial list.
 */
#include "framework/core/Util.h"
#include "framework/core/Debug.h"
#include "framework/core/Extensions.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Framewell {
namespace {

using Utilities = Testing::EngineTest;

TEST_F(Utilities, SocialAnswerIsReadButNeverLogged)
{
    Debug::ReadParametersWith([](const QString&) { return "on"; });
    const QString answer = R"({"id": "7", "name": "Anna Berg", "access_token": "SECRET", "friends": {"data": [
        {"id": "8", "name": "Maya van Dijk", "picture": {"data": {"url": "https://example.org/8.png"}}},
        {"id": "9", "name": "Ravi"}]}, "apprequests": {"data": [{"id": "r1"}]}})";

    const auto friends = Util::DeserializeJSONFriends(answer);

    ASSERT_EQ(friends.size(), 2);
    // A full name is cut to the first name and an initial, and a name of one word to its initial
    // alone. A friend without a picture has no value there.
    EXPECT_EQ(friends[0].name, "Maya v.");
    EXPECT_EQ(friends[0].pictureURL, "https://example.org/8.png");
    EXPECT_EQ(friends[1].name, "R.");
    EXPECT_EQ(friends[1].pictureURL, std::nullopt);
    EXPECT_TRUE(Util::DeserializeJSONInvitableFriends(answer).empty());
    EXPECT_EQ(Util::DeserializeJSONFacebookRequests(answer).size(), 1);
    EXPECT_EQ(Util::DeserializeJSONProfile(answer).keys(), QStringList({"id", "name"}));
    // Logging is on and the four reads do leave lines, so the search for the token looks at real
    // output.
    EXPECT_EQ(logLines.size(), 3);
    EXPECT_FALSE(logLines.join(' ').contains("SECRET"));
}

TEST_F(Utilities, SocialAnswerOfAnotherShapeIsAFailure)
{
    // In order: no JSON at all, an array, friends without data, and an id that is a number.
    for (const char* answer : {"", "[]", R"({"friends": {}})", R"({"friends": {"data": [{"id": 1, "name": "A"}]}})"})
        EXPECT_THROW(std::ignore = Util::DeserializeJSONFriends(answer), std::exception) << answer;
}

TEST_F(Utilities, EnumerationNamesMatchExactlyUnlessCaseIsIgnored)
{
    // The second argument is the fallback, returned when the name does not match or is missing.
    EXPECT_EQ(EnumHelper::EnumFromString("friday", Qt::Monday, true), Qt::Friday);
    EXPECT_EQ(EnumHelper::EnumFromString("friday", Qt::Monday, false), Qt::Monday);
    EXPECT_EQ(EnumHelper::EnumFromString(std::nullopt, Qt::Sunday, true), Qt::Sunday);
}

} // namespace
} // namespace Framewell
