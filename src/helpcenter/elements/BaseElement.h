#pragma once

#include "helpcenter/settings/QorCenterTheme.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

#include <QPointer>

namespace QorCenterTool {

/// A piece of a help-center view that takes its look from the theme when it starts. Its item carries a background
/// (anything with a `color`).
class BaseElement : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(bool autoApplyTheme MEMBER _autoApplyTheme)
    Q_PROPERTY(QQuickItem* background MEMBER _background)

public:
    void Init();
    virtual void ApplyTheme() { }

    [[nodiscard]] static const QorCenterTheme& Theme();
    [[nodiscard]] QColor BackgroundColor() const;
    void SetBackgroundColor(const QColor& color);

protected:
    virtual void OnStart() { }
    void Start() override;

    /// Sets a property of one of the element's items, when it has that item.
    static void Paint(QQuickItem* item, const char* property, const QVariant& value);

    bool _autoApplyTheme = true;
    QQuickItem* _background = nullptr;
};

/// A text: its item carries a Text (`textField`).
class TextElement : public QorCenterTool::BaseElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textField MEMBER _textField)

public:
    [[nodiscard]] virtual QString Text() const;
    /// Shown literally, whoever wrote it.
    virtual void SetText(const QString& text);
    /// A text from the HTML conversion: its emphasis and line breaks take effect, and the rest shows literally.
    void SetConvertedText(const QString& converted);
    void ApplyTheme() override;

protected:
    void ThemeText(const QFont& font, int size, const QColor& color);

    QQuickItem* _textField = nullptr;
};

/// A text on one of the bars, such as the body of the contact section.
class BarTextElement : public QorCenterTool::TextElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void ApplyTheme() override;
};

class TitleElement : public QorCenterTool::TextElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void ApplyTheme() override;
};

/// A title that can be tapped, with an icon before it and one that shows what a tap does.
class ButtonElement : public QorCenterTool::TitleElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER _button)
    Q_PROPERTY(QQuickItem* buttonIcon MEMBER _buttonIcon)
    Q_PROPERTY(QQuickItem* actionIcon MEMBER _actionIcon)

public:
    [[nodiscard]] Engine::Event<>& OnClick();
    void ApplyTheme() override;

protected:
    void ThemeButton(int size, const QColor& foreground, const QColor& background, bool withIcons = true);

    friend class NavBarElement;
    friend class SocialBarElement;

    Engine::Button* _button = nullptr;
    QQuickItem* _buttonIcon = nullptr;
    QQuickItem* _actionIcon = nullptr;
};

class CategoryButtonElement : public QorCenterTool::ButtonElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void ApplyTheme() override;
};

class GenericButton : public QorCenterTool::ButtonElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void ApplyTheme() override;
};

class SpaceElement : public QorCenterTool::BaseElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void ApplyTheme() override;
};

class LogoElement : public QorCenterTool::BaseElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* logoImage MEMBER _logoImage)

public:
    void ApplyTheme() override;

private:
    QQuickItem* _logoImage = nullptr;
};

/// The ground behind the help center.
class OverlayBackground : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace QorCenterTool
