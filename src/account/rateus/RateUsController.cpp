/*
 * Runs the rating popup by switching its sections on and off. Each show starts from ResetAll. A
 * click on a star stores the rating and opens one of two ways: fewer than 3 stars lead to the
 * feedback text, 3 or more to the store page. Both ways end at the thank-you section, and the
 * stored rating goes out with the review event or the feedback event.
 */
#include "account/rateus/RateUsController.h"

#include "account/rateus/IncentivisedRateUsPopupController.h"
#include "account/settings/SettingsMobileController.h"
#include "connector/messages/TrackVars.h"
#include "framework/transitions/SceneObjectExtensions.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Launcher.h"

namespace Vorlex {

using namespace Engine;
using Framewell::SceneObjectExtensions::CustomActivate;
using Vantorra::TessaroEvents;

namespace {

constexpr auto kScreen = "RateUsPopup";
// The lowest rating that counts as high: 2 stars offer feedback, 3 stars offer the review.
constexpr int kLowestHighRating = 3;

// The first child of a star is taken as its filled mark, so the order of the children matters. A
// star without children gives null, which the callers check.
QQuickItem* FilledMark(QQuickItem* star)
{
    return star->childItems().isEmpty() ? nullptr : star->childItems().front();
}

} // namespace

void RateUsController::Show(QQuickItem* section, bool isShown)
{
    CustomActivate(section, isShown);
}

// Brings the popup back to its first step, whatever section the last visit ended on. The rating
// and the feedback text are cleared too, so they can't leak into the events of the next visit.
void RateUsController::ResetAll()
{
    for (QQuickItem* star : m_stars) {
        SetActive(star, false);
        if (QQuickItem* mark = FilledMark(star))
            SetActive(mark, false);
    }
    m_rating = 0;
    m_feedbackInput->SetText({});
    for (QQuickItem* shown : {m_starsRoot, m_starsActiveRoot, m_rateUs, m_maybeLater})
        SetActive(shown, true);
    for (QQuickItem* hidden : {m_giveFeedback, m_feedback, m_review, m_thankYou})
        SetActive(hidden, false);
}

// The index counts from 1 while the list counts from 0. A click with index 2 therefore fills the
// stars at 0 and 1 in the low colour and gives the others the default colour.
void RateUsController::OnStarsClicked(int starIndex)
{
    Engine::Shielded([&] {
        m_rating = starIndex;
        const QColor chosen = starIndex < kLowestHighRating ? s_lowRatingColor : s_highRatingColor;
        for (int i = 0; i < m_stars.size(); ++i) {
            QQuickItem* star = m_stars.at(i);
            if (i < starIndex) {
                if (QQuickItem* mark = FilledMark(star))
                    SetActive(mark, true);
                star->setProperty("color", chosen);
                Show(star, true);
            } else {
                star->setProperty("color", s_defaultColor);
                SetActive(star, true);
            }
        }
        // Each branch sets the same four sections, so a player who changes the rating from 2 to 5
        // swaps the feedback offer for the review.
        if (starIndex < kLowestHighRating) {
            Show(m_maybeLater, false);
            Show(m_review, false);
            Show(m_rateUs, true);
            Show(m_giveFeedback, true);
        } else {
            Show(m_rateUs, false);
            Show(m_maybeLater, false);
            Show(m_giveFeedback, false);
            Show(m_review, true);
        }
    });
}

// Logs the rating before the store page opens, then leaves the thank-you section behind for the
// player's return.
void RateUsController::OnSubmitReviewClicked()
{
    Engine::Shielded([&] {
        TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, kScreen, "Rating", QString::number(m_rating));
        IncentivisedRateUsPopupController::OpenAppStorePage();
        Show(m_review, false);
        Show(m_starsRoot, false);
        Show(m_starsActiveRoot, false);
        Show(m_thankYou, true);
    });
}

void RateUsController::OnGiveFeedbackClicked()
{
    Engine::Shielded([&] {
        for (QQuickItem* hidden : {m_starsRoot, m_starsActiveRoot, m_rateUs, m_giveFeedback})
            Show(hidden, false);
        Show(m_feedback, true);
    });
}

void RateUsController::OnSubmitClicked()
{
    Engine::Shielded([&] {
        // An empty text logs nothing, yet the player is thanked all the same.
        if (!m_feedbackInput->Text().isEmpty())
            LogFeedbackEvent(m_feedbackInput->Text());
        Show(m_feedback, false);
        Show(m_thankYou, true);
    });
}

// Reads the rating left by the last star click. Without a player the event still goes out, with an
// empty username.
void RateUsController::LogFeedbackEvent(const QString& feedback)
{
    const auto player = Vantorra::UserMethods::Player();
    TessaroEvents::LogEvent2("VorlexFeedback",
                             TessaroConnector::TrackVars::Create()
                                 .Add("username", player ? player->usernameStripped().value_or("") : QString())
                                 .Add("rating", QString::number(m_rating))
                                 .Add("feedback", feedback));
}

// Differs from OnCloseClicked only in the logged name, which keeps a postponed rating apart from a
// closed popup.
void RateUsController::OnLaterClicked()
{
    Engine::Shielded([&] {
        TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, kScreen, "RateUsLater");
        ClosePopup();
    });
}

void RateUsController::OnCloseClicked()
{
    Engine::Shielded([&] {
        TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, kScreen, "RateUsClosed");
        ClosePopup();
    });
}

void RateUsController::ClosePopup()
{
    Framewell::NavigationManager::Instance()->Pop();
}

// Needs no instance and leaves the popup's sections alone. The feedback comes first in the mail,
// then a blank line and the lines about the sender.
void RateUsController::SendFeedbackEmail(const QString& feedback)
{
    const QString body = feedback + "\n\n" + SettingsMobileController::SenderLines().join('\n') + '\n';
    Platform::Launcher::Get().OpenUrl(SettingsMobileController::SupportMailLink("Vorlex Feedback", body));
}

} // namespace Vorlex
