/*
 * Checks the values a user derives from its fields and how they are written to and read from JSON.
 */
#include "connector/users/SessionUser.h"

#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

TEST(User, TheStrippedNameHasNoLineBreaksAndIsWritten)
{
    User user;
    EXPECT_EQ(user.usernameStripped(), std::nullopt);
    // Line breaks vanish without a space in their place, while the real space before "e" stays.
    user.username = "a\r\nb\rc\nd e";
    EXPECT_THAT(ToJson(user), testing::HasSubstr(R"("usernameStripped":"abcd e")"));
}

TEST(User, TagAndPublicStateHaveDefaults)
{
    EXPECT_EQ(User().GetTag(), "#0000");
    EXPECT_EQ(User().GetPublicClientReadState<Item>().count, 0);

    // The client state is JSON inside a JSON string, so it is parsed a second time. A single
    // inventory object is read as a list of one.
    const auto user = FromJson<SessionUser>(
        R"({"userNameDigitTag":"42","publicClientReadState":"{\"count\":3}","inventory":{"name":"ink"}})");
    EXPECT_EQ(user.GetTag(), "#42");
    EXPECT_EQ(user.GetPublicClientReadState<Item>().count, 3);
    EXPECT_EQ(user.inventory.size(), 1U);
}

} // namespace

} // namespace TessaroConnector
