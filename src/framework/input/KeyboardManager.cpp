/*
 * Compares the keyboard's visibility with m_layoutMovedForKeyboard on each Update, and starts one
 * move when they differ.
 */
#include "framework/input/KeyboardManager.h"

#include "framework/core/AppUtils.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/native/Keyboard.h"

namespace Framewell {
namespace {
constexpr Engine::Seconds kMoveDuration{0.5};
}

void KeyboardManager::Update()
{
    const bool isKeyboardVisible = Platform::Keyboard::Get().isVisible();
    if (isKeyboardVisible && !m_layoutMovedForKeyboard)
        MoveLayoutForKeyboard();
    else if (!isKeyboardVisible && m_layoutMovedForKeyboard)
        MoveLayoutBackToOriginal();
}

void KeyboardManager::MoveLayoutForKeyboard()
{
    // Half the layout's height stands for the keyboard's: a layout of 800 with an offset of 50 is
    // lifted by 350. While the height is 0 the flag stays unset, so the next Update tries again.
    const qreal keyboardHeight = m_contentToAnimate->height() / 2;
    if (AppUtils::Platform() == Platform::RuntimePlatform::Android || keyboardHeight == 0)
        return;
    m_layoutMovedForKeyboard = true;
    LiftTo(keyboardHeight - m_offset);
}

void KeyboardManager::MoveLayoutBackToOriginal()
{
    m_layoutMovedForKeyboard = false;
    LiftTo(0);
}

void KeyboardManager::LiftTo(qreal height)
{
    // Stops a move still under way, which would otherwise pull the layout the other way.
    m_move.Kill();
    m_move = Engine::Tweens::Shift(m_contentToAnimate, {0, height}, kMoveDuration);
}

} // namespace Framewell
