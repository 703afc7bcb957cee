/*
 * Fills the screen for a won game and handles its buttons. Fill first decides whether the opponent
 * is a Facebook friend, which sets the visible controls, the name shown and the id kept for
 * sharing. It then shows either a resignation or the scores with the bar from ShareOf.
 * ShareClicked later relies on the id that Fill stored.
 */
#include "social/beatfriend/BeatFriendController.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/facebook/FacebookSharing.h"
#include "framework/core/Numbers.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Framewell::LocalizeCount;

namespace {
// A resigned game is presented as a win by resignation only if the player's score is exactly this;
// otherwise its scores are shown as usual.
constexpr qint64 kResignedWinnersScore = 300;
} // namespace

qreal BeatFriendController::ShareOf(qint64 myScore, qint64 opponentScore)
{
    // The total of the server's scores may lie beyond 64 bits, though not beyond a double.
    const bool hasTotal = Framewell::Numbers::SaturatingSum(myScore, opponentScore) != 0;
    // Each score is converted before the addition, so the sum cannot overflow an integer. Scores
    // of 300 and 100 give 0.75; without points the bar stays in the middle instead of dividing by
    // zero.
    return hasTotal ? qreal(myScore) / (qreal(myScore) + qreal(opponentScore)) : 0.5;
}

void BeatFriendController::Fill(const Vantorra::Game& game)
{
    m_rematchButtontext->SetText(Localize("Rematch"));
    const auto opponentFriend = FacebookIntegration::OpponentFBFriend(game);
    // Sharing and rematch exclude each other: a friend gets the input and the share button, anyone
    // else the rematch button.
    SetActive(m_shareButton, opponentFriend.has_value());
    SetActive(m_inputHolder, opponentFriend.has_value());
    SetActive(m_rematchButton, !opponentFriend);
    // Cleared for an opponent who is no friend, so that the id of an earlier game does not remain.
    m_friendID = opponentFriend ? std::optional(opponentFriend->id) : std::nullopt;

    const auto me = game.Me();
    const auto opponent = game.Opponent();
    m_meImage->SetImage(Vantorra::UserMethods::Player(), false);
    m_opponentImage->SetImage(opponent, opponentFriend.has_value());
    // The friend's name comes first, then the username, then an empty text if there is no opponent
    // or no username.
    const QString opponentName = opponentFriend ? opponentFriend->name
        : opponent                              ? opponent->usernameStripped().value_or("")
                                                : QString();
    Framewell::EmojiTextExtension::DoEmojiText(m_meUsername, me ? me->usernameStripped().value_or("") : QString());
    Framewell::EmojiTextExtension::DoEmojiText(m_opponentUsername, opponentName);

    // Saturates at the limits of 64 bits instead of overflowing. A result of 320 to 250 gives 70.
    const qint64 margin = Framewell::Numbers::SaturatingDifference(game.MyScore(), game.OpponentScore());
    const bool resigned = game.IsGameResigned() && game.MyScore() == kResignedWinnersScore;
    SetActive(m_meScore, !resigned);
    SetActive(m_opponentScore, !resigned);
    if (resigned) {
        m_congratsText->SetText(Localize("REMATCH_ALERT_TITLE_WON_RESIGN_FORMAT", opponentName));
        m_slider->setProperty("fillAmount", 0.5);
        // The score labels are hidden by now, so their old texts may stay.
        return;
    }
    m_meScore->SetText(Framewell::LocalizationManager::Integer(game.MyScore()));
    m_opponentScore->SetText(Framewell::LocalizationManager::Integer(game.OpponentScore()));
    m_slider->setProperty("fillAmount", ShareOf(game.MyScore(), game.OpponentScore()));
    m_congratsText->SetText(LocalizeCount("You beat X with X points.", margin, opponentName, margin));
}

void BeatFriendController::CloseButton()
{
    Engine::Shielded([&] { Framewell::NavigationManager::Instance()->Pop(); });
}

void BeatFriendController::ShareClicked()
{
    Engine::Shielded([&] {
        // Without a friend there is nobody to name in the story, and the click just closes the
        // screen.
        if (m_friendID) {
            Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "BeatFBFriendView", "ShareBeatFBFriend",
                                              {});
            // The text is read from the input field before the screen is closed.
            FacebookSharing::BeatFBFriendOpenGraph(m_inputField->Text(), *m_friendID);
        }
        CloseButton();
    });
}

} // namespace Vorlex
