/*
 * Plays one result at a time: a flag marks the running animation, and results that arrive
 * meanwhile go into a queue. The end of the comment's fade clears the flag and sends the oldest
 * waiting result through the same entry point. The static score is not faded and stays until it is
 * replaced or hidden.
 */
#include "game/feedback/CommentController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/feedback/WordController.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"

#include <utility>

namespace Vorlex {

using namespace Engine;

namespace {

constexpr Seconds kAnimationTime{0.5};
constexpr qreal kCommentStartScale = 0.5;
constexpr qreal kStartScale = 1;
constexpr qreal kEndScale = 1.8;
constexpr QPointF kFlight{0, 110};

// Each run leaves its label transparent and scaled, so both are set back here. Old tweens go
// first, or they could keep changing the values just set.
void Restart(Label* label, const QString& text, qreal scale)
{
    Tween::KillAll(label);
    label->SetText(text);
    label->setScale(scale);
    label->setOpacity(1);
}

} // namespace

void CommentController::HandleUpdateresultLabels(int score, const QString& comment, qreal scorePosX)
{
    // Sets the flag and tells in one step whether it was set before.
    if (std::exchange(m_isAnimating, true)) {
        m_resultsQueue.push({score, comment, scorePosX});
        return;
    }
    const QString scoreText = '+' + Framewell::LocalizationManager::Integer(score);
    AnimateComment(comment);
    m_staticScoreText->SetText(scoreText);
    SetLocalPosition(m_staticScoreText, {scorePosX, LocalPosition(m_staticScoreText).y()});
    AnimateFlyingScore(scoreText);
}

void CommentController::AnimateComment(const QString& comment)
{
    Restart(m_commentText, comment, kCommentStartScale);
    Tweens::Scale(m_commentText, 1, kAnimationTime).SetEase(Ease::InOutCubic);
    // All tweens of a result last equally long, so this one alone reports the end for the whole.
    Tweens::Fade(m_commentText, 0, kAnimationTime)
        .SetEase(Ease::InOutCubic)
        .OnComplete({this, &CommentController::OnAnimationComplete});
}

void CommentController::AnimateFlyingScore(const QString& text)
{
    Restart(m_dynamicScoreText, text, kStartScale);
    SetWorldPosition(m_dynamicScoreText, m_wordController->firstTileInWordPos);
    Tweens::Move(m_dynamicScoreText, m_wordController->firstTileInWordPos + kFlight, kAnimationTime);
    Tweens::Scale(m_dynamicScoreText, kEndScale, kAnimationTime).SetEase(Ease::InCubic);
    Tweens::Fade(m_dynamicScoreText, 0, kAnimationTime).SetEase(Ease::InCubic);
}

void CommentController::OnAnimationComplete()
{
    // Must be cleared before the next result is handed on, which would otherwise just be queued
    // again.
    m_isAnimating = false;
    if (m_resultsQueue.empty())
        return;
    const ResultDescription next = std::move(m_resultsQueue.front());
    m_resultsQueue.pop();
    HandleUpdateresultLabels(next.score, next.comment, next.scorePosX);
}

void CommentController::HideLabels()
{
    for (Label* label : {m_commentText, m_staticScoreText, m_dynamicScoreText})
        label->SetText({});
}

} // namespace Vorlex
