#include "game/howtoplay/TutorialIntroViewController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/round/AbstractGameController.h"
#include "game/tutorial/TutorialViewController.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "home/main/MainViewController.h"
#include "home/newgame/NewGameController.h"
#include "platform/engine/animation/Tweens.h"

namespace Vorlex {

using namespace Engine;
using namespace Framewell;
using Vantorra::TessaroEvents;

namespace {
constexpr Seconds kScaleTime{0.2};
}

void TutorialIntroViewController::OnWillShow()
{
    m_welcomeText->SetText(LocalizationManager::ToUpper(Localize("TUTORIAL_PAGE1_LABEL_WELCOME")));
    m_popupText->SetText(Localize("TUTORIAL_PAGE1_TEXT"));
    // One text, since the languages order "skip" and "tutorial" differently.
    m_skipTutorial->SetText(Localize("TUTORIAL_INTRO_SKIP"));
    m_popup->setScale(0);
}

void TutorialIntroViewController::ScalePopup(qreal to, Callback<> then)
{
    m_scaling.Kill();
    m_scaling = Tweens::Scale(m_popup, to, kScaleTime).SetEase(Ease::Linear).OnComplete(std::move(then));
}

void TutorialIntroViewController::StartTutorial()
{
    // The mode comes first: the round's screens read it as they show.
    AbstractGameController::SetCurrentGameMode(AbstractGameController::GameMode::Tutorial);
    TutorialViewController::Open();
    TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "StartTutorial");
}

void TutorialIntroViewController::SkipTutorial()
{
    TessaroConnector::FilePersistantManager::SetTutorialPlayed();
    TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "SkipTutorial");
    NewGameController::Open();
    // Back from there leads home, not into the pages the popup was opened from, which may have no way back.
    MainViewController::PutUnderTop();
}

} // namespace Vorlex
