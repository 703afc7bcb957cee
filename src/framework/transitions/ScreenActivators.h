#pragma once

#include "framework/transitions/CustomActivator.h"
#include "platform/engine/animation/AnimationPlayer.h"

namespace Framewell {

/// Slides the screen sideways by its own width.
class VorlexTweenSlideActivator : public Framewell::VorlexCustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal animationDuration MEMBER m_animationDuration)

public:
    void ShowLeft(Engine::Callback<> callback) override { SlideIn(Item()->width(), callback); }
    void ShowRight(Engine::Callback<> callback) override { SlideIn(-Item()->width(), callback); }
    void HideLeft(Engine::Callback<> callback) override { SlideOut(-Item()->width(), callback); }
    void HideRight(Engine::Callback<> callback) override { SlideOut(Item()->width(), callback); }

private:
    void SlideIn(qreal fromX, const Engine::Callback<>& callback);
    void SlideOut(qreal toX, const Engine::Callback<>& callback);

    qreal m_animationDuration = 0.3;
};

/// Fades the screen in place, whatever the direction.
class VorlexFadeActivator : public Framewell::VorlexCustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal animationDuration MEMBER m_animationDuration)

public:
    void ShowLeft(Engine::Callback<> callback) override { Fade(true, callback); }
    void ShowRight(Engine::Callback<> callback) override { Fade(true, callback); }
    void HideLeft(Engine::Callback<> callback) override { Fade(false, callback); }
    void HideRight(Engine::Callback<> callback) override { Fade(false, callback); }

private:
    void Fade(bool isShown, const Engine::Callback<>& callback);

    qreal m_animationDuration = 0.3;
};

/// Slides the screen with two clips that are made for the widest screen; a narrower one skips a share of them.
/// The screen starts where the clips' movement is added to, so they should move a child of it.
class VorlexSlideAnimationActivator : public Framewell::VorlexCustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Clip* animSlideLeft MEMBER m_animSlideLeft)
    Q_PROPERTY(Engine::Clip* animSlideRight MEMBER m_animSlideRight)

public:
    static constexpr qreal m_maxWidth = 1134;

    void ShowLeft(Engine::Callback<> callback) override { Slide(m_animSlideLeft, m_maxWidth, true, callback); }
    void ShowRight(Engine::Callback<> callback) override { Slide(m_animSlideRight, -m_maxWidth, true, callback); }
    void HideLeft(Engine::Callback<> callback) override { Slide(m_animSlideLeft, 0, false, callback); }
    void HideRight(Engine::Callback<> callback) override { Slide(m_animSlideRight, 0, false, callback); }
    void CancelTransition() override;

    /// The share of a clip that a screen of this width skips.
    [[nodiscard]] static qreal GetScreenOffset(qreal screenWidth) { return (m_maxWidth - screenWidth) / m_maxWidth; }

private:
    void Slide(Engine::Clip* clip, qreal startX, bool isShown, const Engine::Callback<>& callback);
    Engine::Routine PlaySlide(Engine::Clip* clip, bool isShown, Engine::Callback<> callback);
    [[nodiscard]] Engine::AnimationPlayer& Player() const;

    Engine::Clip* m_animSlideLeft = nullptr;
    Engine::Clip* m_animSlideRight = nullptr;
};

} // namespace Framewell
