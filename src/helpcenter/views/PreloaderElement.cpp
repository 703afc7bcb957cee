/*
 * Switches the banner between loading and error, each with its own text and colours. Every way of
 * showing it ends in State, which also starts the timer that takes an error away again.
 */
#include "helpcenter/views/PreloaderElement.h"

#include "platform/engine/scene/Scene.h"

namespace QorCenterTool {

void PreloaderElement::Show(PreloaderState state)
{
    // A timer left from an earlier error would otherwise hide the banner just shown.
    _autoHide.Cancel();
    Engine::SetActive(Item(), true);
    State(state);
}

void PreloaderElement::Show(const QString& customLoadingText)
{
    Show(PreloaderState::Loading);
    // Comes after Show, which writes the plain loading text. A view named FAQ gives "Loading: FAQ"
    // with the default text.
    SetText(QString("%1: %2").arg(_loadingStateText, customLoadingText));
}

void PreloaderElement::State(PreloaderState state)
{
    _state = state;
    const bool isError = state == PreloaderState::Error;
    // Hidden only empties the text here; the item itself is deactivated by Hide.
    SetText(state == PreloaderState::Hidden ? QString() : isError ? _errorStateText : _loadingStateText);
    SetBackgroundColor(isError ? Theme().PreloaderErrorBackgroundColor() : Theme().PreloaderLoadingBackgroundColor());
    Paint(_textField, "color",
          isError ? Theme().PreloaderErrorForegroundColor() : Theme().PreloaderLoadingForegroundColor());
    if (isError)
        TriggerAutoHide(kErrorSeconds);
}

void PreloaderElement::TriggerAutoHide(double delay)
{
    _autoHide.Cancel();
    _autoHide = Engine::TimedCall::After(Engine::Seconds(delay), {this, &PreloaderElement::Hide});
}

void PreloaderElement::Hide()
{
    _autoHide.Cancel();
    Engine::SetActive(Item(), false);
}

bool PreloaderElement::IsShown() const
{
    return Engine::IsActive(Item());
}

void PreloaderElement::ApplyTheme()
{
    ThemeText(Theme().TitleFont(), Theme().BodyFontSize(), Theme().PreloaderLoadingForegroundColor());
    SetBackgroundColor(Theme().PreloaderLoadingBackgroundColor());
}

} // namespace QorCenterTool
