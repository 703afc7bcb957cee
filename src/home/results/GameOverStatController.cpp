/*
 * Plays one result bar through tweens. AnimateBar chains the pop-in, the fill and the fading of
 * the texts, and keeps the chain in m_animation so that ResetValues can stop it. ResetValues has
 * to run before the next AnimateBar, since it makes the texts transparent and AnimateBar just
 * fades them in.
 */
#include "home/results/GameOverStatController.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr double kStartFill = 0.2;
/// A bar that would end below its start still grows a little.
constexpr double kConsolationFill = 0.3;
constexpr double kPopInScale = 0.1;
constexpr double kOvershootScale = 1.1;
constexpr Seconds kPopInTime = 1s;
constexpr Seconds kSettleTime = 0.15s;
constexpr Seconds kTextFadeTime = 0.35s;

} // namespace

void GameOverStatController::AnimateBar(double sliderValue, const QString& valueText, const QString& recordText)
{
    // A value of 0.1 ends at 0.3, 0.6 stays 0.6, and 1.4 stops at a full bar.
    const double target = sliderValue < kStartFill ? kConsolationFill : std::min(sliderValue, 1.0);
    slider->SetFillAmount(kStartFill);
    m_fillRect->setScale(kPopInScale);

    // The fill takes longer the further it goes: 0.8 s for a target of 0.6, 1 s for a full bar.
    // The texts are set while still transparent, then fade in together.
    m_animation = Sequence(this)
                      .Append(Tweens::Scale(m_fillRect, kOvershootScale, kPopInTime).SetEase(Ease::OutElastic))
                      .Append(Tweens::Scale(m_fillRect, 1, kSettleTime))
                      .Append(Tweens::Value(this, kStartFill, target, target * 0.5s + 0.5s,
                                            [this](qreal fill) { slider->SetFillAmount(fill); }))
                      .AppendCallback({this,
                                       [=, this] {
                                           currentValueText->SetText(valueText);
                                           maxValueText->SetText(recordText);
                                       }})
                      .Append(Tweens::Fade(currentValueText, 1, kTextFadeTime))
                      .Join(Tweens::Fade(maxValueText, 1, kTextFadeTime));
}

void GameOverStatController::AnimateBadge()
{
    levelUpBadge->setScale(kPopInScale);
    SetActive(levelUpBadge, true);
    Tweens::Scale(levelUpBadge, 1, kPopInTime).SetEase(Ease::OutElastic);
}

void GameOverStatController::ResetValues()
{
    // Stopped first, as a running chain would go on moving the fill and bringing the texts back.
    m_animation.Kill();
    slider->SetFillAmount(0);
    currentValueText->setOpacity(0);
    maxValueText->setOpacity(0);
    SetActive(levelUpBadge, false);
}

} // namespace Vorlex
