#include "gameserver/api/games/GameMethods.h"
#include "home/chat/ChatCellController.h"
#include "home/chat/ChatController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

using Chat = Journey;

TEST_F(Chat, RowsFormRunsAndDaysAndNameEachSenderOnce)
{
    constexpr qint64 kPlayer = 1;
    const auto daysAgo = [](int days) { return Engine::Clock::Now().addDays(-days).toMSecsSinceEpoch(); };
    const std::vector<Vantorra::GameChatMessage> messages{
        {daysAgo(8), 2}, {daysAgo(7), 2}, {daysAgo(7), kPlayer}, {daysAgo(7), kPlayer}, {daysAgo(7), 2}};

    QStringList rows;
    for (const auto& row : BuildChatRows(messages, kPlayer, [](qint64) { return "maya"; })) {
        const QString bubble = row.cellKind == ChatCellDescription::CellKind::LeftCell ? "<" : ">";
        rows.append(row.cellKind == ChatCellDescription::CellKind::DayStampCell
                        ? ChatCellController::GetDaystampString(row.message.timeSent)
                        : bubble + row.username + (row.showAvatar ? "*" : ""));
    }

    EXPECT_THAT(rows, testing::ElementsAre("03 Jun", "<maya", "Wed 4 Jun", "<*", ">", ">*", "<maya*"));
}

TEST_F(Chat, MessageShowsAtOnceAndLiterallyAndAPushBringsTheReply)
{
    LaunchAsNewPlayer();
    GameMethods::RequestRandomOpponent(0);
    Wait(6s);
    GameMethods::GetAllGameLists();
    Wait(1s);
    const auto game = GameMethods::GetAllGameListsFromCache().Games.at(0);
    // A name is no translation key.
    game->Opponent()->username = "RETRY_BUTTON";
    ChatController::Open(game);
    ASSERT_TRUE(Reaches("ChatView"));
    EXPECT_TRUE(Sees("RETRY_BUTTON"));
    EXPECT_FALSE(Sees("Retry") || Sees("RETRY"));

    Tap("ChatDraft");
    Type("<b>Good luck</b>, and may the longest word win! 🍀");
    PressKey(Qt::Key_Return);
    Type("Hello");
    Tap("Send");
    Step();
    EXPECT_TRUE(Sees("Hello"));

    // Long before the next poll.
    const auto hasReply = [&] {
        const auto& conversation = GameMethods::GetGameFromCache(game->id)->chatConversation;
        return conversation && conversation->messages.size() > 2 && Sees(*conversation->messages[2].message);
    };
    EXPECT_TRUE(Eventually(hasReply, 15s));
    Wait(1s);
    Screenshot("chat");
}

} // namespace
} // namespace Vorlex
