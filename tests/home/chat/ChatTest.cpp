#include "gameserver/api/games/GameMethods.h"
#include "home/chat/ChatCellController.h"
#include "home/chat/ChatController.h"
#include "platform/engine/controls/Label.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

class Chat : public Journey {
protected:
    /// Whether a label in view holds exactly this text and draws it as it stands: its glyphs read no markup, and its
    /// rich look, which draws a text with emoji, gets the whole text as one unstyled span.
    bool ShowsLiterally(const QString& text)
    {
        QQuickItem* item = FindInView(text);
        auto* label = qobject_cast<Engine::Label*>(item);
        if (!label && item)
            label = qobject_cast<Engine::Label*>(item->parentItem());
        if (!label || label->Text() != text)
            return false;
        if (label->RichItem()) {
            const std::vector<Engine::TextSpan> spans = label->Content().Spans();
            return spans.size() == 1 && spans[0].text == text && !spans[0].isBold && !spans[0].size && !spans[0].color;
        }
        const QList<QQuickItem*> children = label->childItems();
        return std::ranges::any_of(children, [&](const QQuickItem* glyphs) {
            return glyphs->property("text").toString() == text
                && glyphs->property("textFormat").toInt() == Qt::PlainText;
        });
    }
};

TEST_F(Chat, RowsFormRunsAndDaysAndNameEachSenderOnce)
{
    constexpr qint64 kPlayer = 1;
    const auto daysAgo = [](int days) { return Engine::Clock::Now().addDays(-days).toMSecsSinceEpoch(); };
    const std::vector<Vantorra::GameChatMessage> messages{
        {daysAgo(8), 2}, {daysAgo(7), 2}, {daysAgo(7), kPlayer}, {daysAgo(7), kPlayer}, {daysAgo(7), 2}};

    QStringList rows;
    for (const auto& row : BuildChatRows(messages, kPlayer, [](const auto&) { return "maya"; })) {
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

    // One line with an emoji, which the label draws itself, and one that Qt's text draws.
    const QString withEmoji = QString::fromUtf16(u"<b>Good luck</b>, and may the longest word win! 🍀");
    const QString plain = "<i>Hello</i> &amp; <font color=\"red\">bye</font>";
    Tap("ChatDraft");
    Type(withEmoji);
    PressKey(Qt::Key_Return);
    Type(plain);
    Tap("Send");
    Step();
    EXPECT_TRUE(ShowsLiterally(withEmoji)) << TextsInView().join(" | ").toStdString();
    EXPECT_TRUE(ShowsLiterally(plain)) << TextsInView().join(" | ").toStdString();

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
