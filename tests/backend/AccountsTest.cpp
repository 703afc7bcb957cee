/*
 * Calls the account services of the backend as clients would and checks their JSON answers,
 * refusals included. Two registered players, ann and bob, act beside a stranger who starts without
 * an account, so each rule can be seen from the owner's side and from another's. Refusals come
 * back as a message in the answer, not as an exception. Many tests follow a refusal with a call
 * that succeeds, to show that nothing was changed or locked by it.
 */
#include "tests/backend/BackendTest.h"

#include "backend/accounts/Users.h"
#include "backend/core/World.h"

namespace Backend {
namespace {

using Accounts = BackendTest;

TEST_F(Accounts, LoginTellsAnUnknownNameFromAWrongPassword)
{
    EXPECT_EQ(stranger.LogIn("Nobody")["message"], "unknown username");
    // Quotes and comment marks in a name are compared as plain text, so this is simply a name
    // nobody has.
    EXPECT_EQ(stranger.LogIn("' OR 1=1 --")["message"], "unknown username");
    EXPECT_EQ(stranger.LogIn("Ann", "guess")["message"], "wrong password");
    // A login that sends no password at all gets the same refusal as a wrong one, for a bot's
    // account too.
    for (const char* name : {"Ann", "Ingrid (bot)"})
        EXPECT_EQ(stranger.Call("user/login", {{"user", {{"username", name}}}})["message"], "wrong password");

    EXPECT_EQ(stranger.LogIn("ann")["userId"], ann.userId);
    EXPECT_EQ(ann.Call("user/friends")["status"], "OK") << "her first device stays logged in";
}

// Ann2 is registered first so that the suggestions have a gap to skip: they begin at Ann3.
// Registering and renaming are refused alike, and as a refusal reserves nothing, both get the same
// three names.
TEST_F(Accounts, ATakenNameBringsThreeFreeOnes)
{
    stranger.Register("Ann2");
    const Json rename{{"user", {{"username", "Ann"}}}};
    for (const Json& refusal : {stranger.Register("Ann"), bob.Call("user/updateUsername", rename)}) {
        EXPECT_EQ(refusal["message"], "user already exists");
        EXPECT_EQ(refusal["description"], R"(["Ann3","Ann4","Ann5"])");
    }
    // Her own name does not count as taken for herself.
    EXPECT_EQ(ann.Call("user/updateUsername", rename)["username"], "Ann");
}

TEST_F(Accounts, ANameThatTheFormWouldRefuseIsRefusedAndChangesNothing)
{
    // The length is given for the first name because a plain literal would end at its zero byte
    // and test just "A". Others hide a mark that reverses the direction of text (202E) or a space
    // without width (200B).
    const std::string refused[] = {std::string("A\0B", 3), "A\nB", "A\tB", "Ann\u202E", "A\u200BB", " ", "Ann😀",
                                   "Ann\u26BD", "\u263A",
                                   // Names that show as blank, that begin or end with a space, or that mix scripts.
                                   "\u3164", "\u2800\u2800\u2800", "\u115F\u1160x", "\uFFA0", "admin\u3000",
                                   "admin\u2003", " lead", "trail ", "\u0430dmin", "Nik\u043E\u043B\u0430\u0439"};
    for (const std::string& name : refused) {
        EXPECT_EQ(stranger.Register(name)["message"], "bad request") << testing::PrintToString(name);
        EXPECT_EQ(bob.Call("user/updateUsername", {{"user", {{"username", name}}}})["message"], "bad request");
    }
    // Bob was refused once for each name above and must still be called Bob.
    EXPECT_EQ(ann.Call("user/readUsers", {{"userIds", {std::to_string(bob.userId)}}})["user"][0]["username"], "Bob");
    // The rule is not a ban on everything beyond plain letters: accents, digits, brackets and a
    // space inside the name pass.
    EXPECT_EQ(stranger.Register("Zoë (3)")["username"], "Zoë (3)");
}

TEST_F(Accounts, ANameThatPassesForATakenOneIsTakenAndItsSuggestionsAreFreeAndAllowed)
{
    stranger.Register("ace");
    WireClient holder{backend.Settings()};
    holder.Register("Bill");
    // The first two are spelled in Cyrillic letters that look like "ace" and "ACE". The others
    // imitate "Bill" with two capital i's and with the digit one.
    for (const char* name : {"\u0430\u0441\u0435", "\u0410\u0421\u0415", "BiII", "Bi1l"}) {
        const Json refusal = bob.Call("user/updateUsername", {{"user", {{"username", name}}}});
        // The suggestions are a JSON array inside a string, hence the second parse. Each is
        // registered by a client of its own, which proves it both free and allowed by the rules
        // for names.
        EXPECT_EQ(refusal["message"], "user already exists") << name;
        for (const Json& suggestion : Json::parse(refusal["description"].get<std::string>()))
            EXPECT_EQ(WireClient(backend.Settings()).Register(suggestion)["username"], suggestion) << name;
    }
    // The holder may write the name otherwise, and a name held before the rule stays as it is.
    EXPECT_EQ(holder.Call("user/updateUsername", {{"user", {{"username", "BILL"}}}})["username"], "BILL");
    // Writes the name straight into the stored user, because the service would refuse its leading
    // space and hidden mark.
    backend.Transact([&](World& world) {
        User old = Users::Get(world, bob.userId);
        old.name = " Bob\u202E";
        Users::Save(world, old);
    });
    // Keeping an unchanged name is accepted even where the same name would be refused as new. The
    // search below finds it too, without regard to case.
    EXPECT_EQ(bob.Call("user/updateUsername", {{"user", {{"username", " Bob\u202E"}}}})["username"], " Bob\u202E");
    EXPECT_EQ(ann.Call("user/findFriend", {{"user", {{"username", " bob\u202E"}}}})["userId"], bob.userId);
}

TEST_F(Accounts, TheSuggestionsForANameOfTheLongestFitAndRegister)
{
    // The é takes two bytes in UTF-8, so the name has 128 bytes. A digit put in place of just one
    // of them would leave half a character behind; the suggestions drop the whole é and end at 127
    // bytes.
    const std::string longest = std::string(126, 'a') + "é";
    ASSERT_EQ(stranger.Register(longest)["username"], longest);
    const Json refusal = bob.Call("user/updateUsername", {{"user", {{"username", longest}}}});
    ASSERT_EQ(refusal["message"], "user already exists");
    const Json suggestions = Json::parse(refusal["description"].get<std::string>());
    EXPECT_EQ(suggestions,
              Json::array({std::string(126, 'a') + "2", std::string(126, 'a') + "3", std::string(126, 'a') + "4"}));
    EXPECT_EQ(bob.Call("user/updateUsername", {{"user", {{"username", suggestions[0]}}}})["username"], suggestions[0]);
}

TEST_F(Accounts, ANameIsFoundAndTakenWithoutRegardToCaseInEveryScript)
{
    const Json lucia = stranger.Register("Lucía_Peña");
    // Each pair has its own difficulty: Cyrillic letters, a Greek name whose final sigma and
    // accent change in capitals, and the Turkish dotless i, whose capital is the plain I.
    for (const auto& [name, typed] : {std::pair{"Борис", "борис"}, {"Οδυσσέας", "ΟΔΥΣΣΕΑΣ"}, {"IŞIK", "ışık"}}) {
        WireClient player{backend.Settings()};
        const UserId id = player.Register(name).at("userId");
        EXPECT_EQ(ann.Call("user/findFriend", {{"user", {{"username", typed}}}})["userId"], id) << typed;
        EXPECT_EQ(stranger.Register(typed)["message"], "user already exists") << typed;
        EXPECT_EQ(stranger.LogIn(typed)["userId"], id) << typed;
    }
    EXPECT_EQ(ann.Call("user/findFriend", {{"user", {{"username", "LUCÍA_PEÑA"}}}})["userId"], lucia.at("userId"));
    // Ignoring case does not mean ignoring accents here: without them the Latin name is a
    // different one.
    EXPECT_EQ(ann.Call("user/findFriend", {{"user", {{"username", "Lucia_Pena"}}}})["message"], "user_not_found");
}

// The answer for a known device holds what a login needs but no session, so the client must still
// log in with it, as the last line does.
TEST_F(Accounts, AKnownDeviceGetsTheCredentialsOfItsLastPlayer)
{
    EXPECT_EQ(stranger.Call("user/device", {{"user", {{"deviceId", "new"}}}})["message"], "user_not_found");

    const Json player = stranger.Call("user/device", {{"user", {{"deviceId", bob.deviceId}}}});
    EXPECT_FALSE(player.contains("session"));
    EXPECT_EQ(stranger.Call("user/login", {{"user", player}})["userId"], bob.userId);
}

TEST_F(Accounts, ASocialAccountRegistersOnceAndThenLogsInByItsToken)
{
    const Json social{{"username", "Sam"}, {"password", "derived"}, {"facebookId", "77"}, {"facebookAccessToken", "t"}};
    EXPECT_EQ(stranger.Call("user/loginFacebookUser", {{"user", social}})["message"], "unknown username");
    const Json id = stranger.Call("user/register", {{"user", social}}).at("userId");
    // Registering the same social account again returns the existing player instead of a refusal
    // or a second account.
    EXPECT_EQ(stranger.Call("user/register", {{"user", social}})["userId"], id);
    EXPECT_EQ(stranger.Call("user/loginFacebookUser", {{"user", social}})["password"], "derived");

    const auto byToken = [&](const char* token) {
        return stranger.Call("user/login", {{"user", {{"username", "Sam"}, {"facebookAccessToken", token}}}});
    };
    EXPECT_EQ(byToken("t")["userId"], id);
    EXPECT_EQ(byToken("other")["message"], "wrong password");
    // A facebookId belongs to one account; another player cannot claim it through an update.
    EXPECT_EQ(ann.Call("user/updateUser", {{"user", {{"facebookId", "77"}}}})["message"], "wrong user");

    // The empty id and "0" must match nobody, or players without a social account would turn up in
    // the result.
    const Json found =
        ann.Call("user/readUsersByFacebookIds", {{"facebookIds", {"77", "", "0"}}, {"gameLanguage", -1}});
    ASSERT_EQ(found["user"].size(), 1U);
    EXPECT_FALSE(found["user"][0].contains("password"));
}

// Starts from her own complete record, as a client sends it back, and changes both what may be
// edited and what may not. Comparing the whole answer also catches a field that changed without
// being named here.
TEST_F(Accounts, AnUpdateTakesTheProfileButNeitherProgressNorInventory)
{
    Json edited = ann.LogIn("Ann");
    const Json before = edited;
    edited["avatarId"] = 1007;
    edited["password"] = nullptr;
    // The session decides whose record is changed, not the id in the request, so Bob's id has no
    // effect. The null password likewise leaves the old one in place.
    edited["userId"] = bob.userId;
    edited["userProgress"]["userExperienceLevel"] = 40;
    edited["inventory"].push_back({{"name", "VorlexRemoveAds"}, {"count", 1}});

    Json expected = before;
    expected["avatarId"] = 1007;
    EXPECT_EQ(ann.Call("user/updateUser", {{"user", edited}}), expected);
}

TEST_F(Accounts, AMailedPasswordReplacesTheOldOneOnceItIsUsed)
{
    const auto reset = [&](const char* text) {
        return stranger.Call("user/resetPassword", {{"user", {{"email", text}}}});
    };
    EXPECT_EQ(reset("nobody@example.org")["message"], "user_not_found");
    // The field takes a name as well as an address: Bob is found by his name and then refused for
    // having no address. Ann's address is matched without regard to case.
    EXPECT_EQ(reset("Bob")["message"], "user_has_no_email");
    EXPECT_EQ(reset("Ann@Example.org"), (Json{{"status", "OK"}}));

    const std::string mail = Contents(*std::filesystem::directory_iterator(backend.Settings().dataDirectory / "mail"));
    // The text "password: " is 10 characters long, and the 12 after it are the new password.
    const std::string mailed = mail.substr(mail.find("password: ") + 10, 12);
    // The order matters: the old password still works until the mailed one has been used for the
    // first time. Anyone can ask for a reset, so asking alone must not lock the owner out.
    EXPECT_EQ(ann.LogIn("Ann")["status"], "OK");
    EXPECT_EQ(ann.LogIn("Ann", mailed)["status"], "OK");
    EXPECT_EQ(ann.LogIn("Ann")["message"], "wrong password");
}

TEST_F(Accounts, TheFriendListIsSentAgainOnlyWhenItHasChanged)
{
    EXPECT_EQ(ann.Call("user/findFriend", {{"user", {{"username", "bob"}}}})["userId"], bob.userId);
    ann.Call("user/addFriend", Requests::AboutUser(bob.userId));
    const Json list = ann.Call("user/friends");
    EXPECT_EQ(list["users"].at(0)["username"], "Bob");

    // The key stands for the list as the client last saw it. While it matches, the answer is just
    // CACHE_OK; after the removal the same key is out of date and brings the full list, now empty.
    const Json held{{"cacheKey", list["cacheKey"]}};
    EXPECT_EQ(ann.Call("user/friends", held)["status"], "CACHE_OK");
    ann.Call("user/removeFriend", Requests::AboutUser(bob.userId));
    EXPECT_EQ(ann.Call("user/friends", held)["users"], Json::array());
}

TEST_F(Accounts, ABlockedPlayerCanNeitherInviteNorChatNorBePaired)
{
    // The game is started before the block, since afterwards Bob could not invite her and there
    // would be no chat to test.
    const GameId game = StartGame();
    const Json player = ann.Call("user/blockUser", Requests::AboutUser(bob.userId));
    EXPECT_EQ(player["blockedUsers"], Json::array({bob.userId}));
    EXPECT_TRUE(player.contains("password"));
    EXPECT_EQ(ann.Call("user/readUsers", {{"userIds", {std::to_string(bob.userId)}}})["user"][0]["username"], "Bob");

    EXPECT_EQ(bob.Call("game/tembit/createGame", Requests::NewGame(ann.userId))["message"], "blocked");
    EXPECT_EQ(Say(bob, game, "Hello?")["message"], "blocked");
    // Both ask for any opponent, and Ann's open game would suit Bob. His new game still has -1 as
    // its second player, so he was left waiting and not paired with her.
    ann.Call("game/tembit/createGame", Requests::NewGame(-1));
    EXPECT_EQ(bob.Call("game/tembit/createGame", Requests::NewGame(-1))["player2User"]["userId"], -1);

    ann.Call("user/unblockUser", Requests::AboutUser(bob.userId));
    // The same message in the same game goes through once the block is lifted, so the block had
    // not ended the game.
    EXPECT_EQ(Say(bob, game, "Hello?")["status"], "OK");
}

} // namespace
} // namespace Backend
