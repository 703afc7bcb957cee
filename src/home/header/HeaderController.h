#pragma once

#include "framework/core/Singleton.h"
#include "framework/navigation/Header.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"

#include <QQmlListProperty>

namespace Vorlex {

using Framewell::HeaderButtonOption;

/// One button that the header can show.
class HeaderButtonConfiguration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int option MEMBER m_buttonOption)
    Q_PROPERTY(Engine::Button* button MEMBER m_buttonObject)

public:
    [[nodiscard]] HeaderButtonOption Option() const { return HeaderButtonOption(m_buttonOption); }
    [[nodiscard]] Engine::Button* Button() const { return m_buttonObject; }

private:
    int m_buttonOption = 0;
    Engine::Button* m_buttonObject = nullptr;
};

/// The bar above every screen: a title or the logo, and the buttons that the screen asks for. A screen that shares a
/// button with others checks that it is on top when the button is clicked.
class HeaderController : public Engine::Behaviour,
                         public Framewell::Header,
                         public Framewell::Singleton<HeaderController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Vorlex::HeaderButtonConfiguration> buttons READ Buttons)
    Q_PROPERTY(QQuickItem* logo MEMBER m_logo)
    Q_PROPERTY(Engine::Label* title MEMBER m_title)

public:
    void SetLocalizedTitle(const QString& title) override;

    /// Changes only the text: while the logo shows, it stays.
    void SetTitle(const QString& titleText, bool shouldLocalize);

    void EnableButtons(const QList<HeaderButtonOption>& options) override;

    /// The last button configured for the option, or null.
    [[nodiscard]] Engine::Button* GetButton(HeaderButtonOption buttonOption) const;

    /// A disabled button stays in view, dimmed.
    void SetButtonEnabled(bool enabled, HeaderButtonOption buttonOption);

private:
    [[nodiscard]] QQmlListProperty<HeaderButtonConfiguration> Buttons() { return {this, &m_buttons}; }

    QList<HeaderButtonConfiguration*> m_buttons;
    QQuickItem* m_logo = nullptr;
    Engine::Label* m_title = nullptr;
};

/// The game's header, with a progress bar along its lower edge.
class VorlexHeaderController : public Vorlex::HeaderController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* progressBar MEMBER m_progressBar)

public:
    void ShowProgressBar(bool show) { Engine::SetActive(m_progressBar, show); }

private:
    QQuickItem* m_progressBar = nullptr;
};

} // namespace Vorlex
