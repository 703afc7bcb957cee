/*
 * Animates the cell that shows a pull to refresh. Each Update either spins the arrow or lets arrow
 * and hint follow the pull, then sets the shadow right. Last, it compares `refreshing` with the
 * state on show, so a change of that flag takes effect at the next Update.
 */
#include "framework/lists/PullToRefreshCell.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"

#include <QtMath>

namespace Framewell {
namespace {

constexpr qreal kThresholdShare = 0.75;
constexpr Engine::Seconds kTurnDuration{0.3};
constexpr qreal kShadowDistance = 3;

} // namespace

bool PullToRefreshCell::ShouldRefreshOnEndDrag() const
{
    // Pulling past the top makes contentY negative. With a threshold of 75, -80 is enough and -75
    // is not.
    return m_refreshHeight < -m_scrollRect->property("contentY").toReal();
}

void PullToRefreshCell::Awake()
{
    // Read before ShowSpinner changes the height, as both resting heights derive from it.
    m_originalHeight = Item()->height();
    m_refreshHeight = kThresholdShare * m_originalHeight;
}

void PullToRefreshCell::Update()
{
    if (m_refreshingAnimation) {
        const qreal turned = 360 * m_rotationSpeed * Engine::Clock::DeltaTime().count();
        Engine::SetLocalRotation(m_refreshArrow, std::fmod(Engine::LocalRotation(m_refreshArrow) - turned, 360));
    } else {
        FollowPull();
    }

    // The shadow lies in the arrow, and has to stay straight below it.
    const qreal angle = qDegreesToRadians(Engine::LocalRotation(m_refreshArrow));
    // The offset turns against the arrow: (0, -3) at 0 degrees and (0, 3) at 180 point the same
    // way on screen.
    Engine::SetOffset(m_arrowShadow, -kShadowDistance * QPointF(std::sin(angle), std::cos(angle)));

    if (refreshing != m_refreshingAnimation)
        ShowSpinner(refreshing);
}

void PullToRefreshCell::FollowPull()
{
    // Acts only when the threshold is crossed, so the turn isn't restarted on each Update.
    if (ShouldRefreshOnEndDrag() == m_willRefresh)
        return;
    m_willRefresh = !m_willRefresh;
    m_turn.Kill();
    m_turn = Engine::Tweens::Rotate(m_refreshArrow, m_willRefresh ? 180 : 0, kTurnDuration);
    m_refreshText->SetText(Localize(m_willRefresh ? "PULL_TO_REFRESH_LABEL_RELEASE" : "PULL_TO_REFRESH_LABEL_PULL"));
}

void PullToRefreshCell::ShowSpinner(bool isShown)
{
    m_refreshingAnimation = isShown;
    m_refreshArrow->setProperty("name", isShown ? m_refreshingSprite : m_defaultSprite);
    m_growth.Kill();
    // Starts from the present height, so an interrupted change goes on without a jump. A cell of
    // 100 grows to 175 and returns to 100.
    m_growth = Engine::Tweens::Value(this, Item()->height(), m_originalHeight + (isShown ? m_refreshHeight : 0),
                                     Engine::Seconds(m_animationDuration),
                                     [this](qreal height) { Item()->setHeight(height); });
    if (!isShown)
        return;
    // Update now turns the arrow itself, and a running tween would work against it.
    m_turn.Kill();
    m_refreshText->SetText(Localize("PULL_TO_REFRESH_LABEL_LOADING"));
    // The list may have sprung back already; the arrow and the hint must still return afterwards.
    m_willRefresh = true;
}

} // namespace Framewell
