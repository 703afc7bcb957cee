/*
 * Declares a text element that reports loading or failure, and that hides itself some seconds
 * after an error.
 */
#pragma once

#include "helpcenter/elements/BaseElement.h"
#include "platform/engine/time/TimedCall.h"

namespace QorCenterTool {

/// The banner that says a view is loading, or that its content could not be had.
class PreloaderElement : public QorCenterTool::TextElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loadingStateText MEMBER _loadingStateText)
    Q_PROPERTY(QString errorStateText MEMBER _errorStateText)

public:
    enum class PreloaderState { Hidden = 0, Loading = 1, Error = 2 };

    // Seconds that an error stays up; a loading banner has no such limit.
    static constexpr double kErrorSeconds = 5;

    void Show() { Show(PreloaderState::Loading); }
    void Show(PreloaderState state);
    void Show(const QString& customLoadingText);
    void State(PreloaderState state);
    // The last state set, not whether the banner is visible: Hide leaves it unchanged, so use
    // IsShown for that.
    [[nodiscard]] PreloaderState GetState() const { return _state; }
    void TriggerAutoHide(double delay);
    void Hide();
    [[nodiscard]] bool IsShown() const;
    void ApplyTheme() override;

private:
    PreloaderState _state = PreloaderState::Hidden;
    // Default wording, which QML can replace through the properties above.
    QString _loadingStateText = "Loading";
    QString _errorStateText = "Error retrieving content";
    Engine::TimedCall _autoHide;
};

} // namespace QorCenterTool
