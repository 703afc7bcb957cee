/*
 * Shows the traced word on its background and hands an accepted word's score to the comment
 * controller, along with its comment and the place beside the word.
 */
#include "game/feedback/WordController.h"

#include "game/round/GameHelper.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

namespace Vorlex {

using namespace Engine;

void WordController::ResetWordLabel()
{
    m_wordText->SetText({});
    SetActive(m_wordBackground, false);
    m_commentController->HideLabels();
}

void WordController::UpdateWordLabel(const QString& word)
{
    SetActive(m_wordBackground, true);
    m_wordText->SetText(word);
}

void WordController::UpdateMovingLabels(int totalScore)
{
    // The position is the background's centre: at x 10 and 200 wide, the edge is at 110.
    const qreal rightEdge = LocalPosition(m_wordBackground).x() + m_wordBackground->width() / 2;
    m_commentController->HandleUpdateresultLabels(totalScore, GameHelper::GetWordComment(totalScore), rightEdge);
}

} // namespace Vorlex
