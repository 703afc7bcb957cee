#include "helpcenter/elements/BaseElement.h"

#include "helpcenter/settings/QorCenterSettings.h"
#include "helpcenter/text/StringExtension.h"

namespace QorCenterTool {

void BaseElement::Init()
{
    if (_autoApplyTheme)
        ApplyTheme();
}

void BaseElement::Start()
{
    OnStart();
    if (_autoApplyTheme)
        ApplyTheme();
}

const QorCenterTheme& BaseElement::Theme()
{
    return QorCenterSettings::Theme();
}

QColor BaseElement::BackgroundColor() const
{
    return _background ? _background->property("color").value<QColor>() : QColor();
}

void BaseElement::SetBackgroundColor(const QColor& color)
{
    Paint(_background, "color", color);
}

void BaseElement::Paint(QQuickItem* item, const char* property, const QVariant& value)
{
    if (item)
        item->setProperty(property, value);
}

QString TextElement::Text() const
{
    return _textField ? _textField->property("text").toString() : QString();
}

void TextElement::SetText(const QString& text)
{
    Paint(_textField, "textFormat", 0); // Text.PlainText
    Paint(_textField, "text", text);
}

void TextElement::SetConvertedText(const QString& converted)
{
    // Only the conversion's own emphasis is markup; every other character, a server's tags included, is escaped.
    QString styled;
    qsizetype position = 0;
    const QString open = StringExtension::EmphasisOpen;
    const QString close = StringExtension::EmphasisClose;
    const auto literal = [](const QString& text) {
        return text.toHtmlEscaped().replace("\r\n", "<br>").replace('\n', "<br>").replace('\r', "<br>");
    };
    int depth = 0;
    // A paragraph's closing line break would only leave a gap under the text.
    const QString shown = converted.trimmed();
    while (position < shown.size()) {
        const qsizetype nextOpen = shown.indexOf(open, position);
        const qsizetype nextClose = depth > 0 ? shown.indexOf(close, position) : -1;
        const bool isClose = nextClose >= 0 && (nextOpen < 0 || nextClose < nextOpen);
        const qsizetype next = isClose ? nextClose : nextOpen;
        if (next < 0) {
            styled += literal(shown.mid(position));
            break;
        }
        styled += literal(shown.mid(position, next - position));
        styled += isClose ? "</font></b>" : "<b><font color=\"#000000\">";
        depth += isClose ? -1 : 1;
        position = next + (isClose ? close.size() : open.size());
    }
    for (; depth > 0; --depth)
        styled += "</font></b>";
    Paint(_textField, "textFormat", 2); // Text.StyledText
    Paint(_textField, "text", styled);
}

void TextElement::ThemeText(const QFont& font, int size, const QColor& color)
{
    if (!_textField)
        return;
    QFont sized = font;
    sized.setPixelSize(size);
    Paint(_textField, "font", sized);
    Paint(_textField, "color", color);
}

void TextElement::ApplyTheme()
{
    ThemeText(Theme().BodyFont(), Theme().BodyFontSize(), Theme().TextForegroundColor());
    SetBackgroundColor(Theme().TextBackgroundColor());
}

void BarTextElement::ApplyTheme()
{
    ThemeText(Theme().BodyFont(), Theme().BodyFontSize(), Theme().GenericElementForegroundColor());
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
}

void TitleElement::ApplyTheme()
{
    ThemeText(Theme().TitleFont(), Theme().TitleFontSize(), Theme().TitleForegroundColor());
    SetBackgroundColor(Theme().TitleBackgroundColor());
}

Engine::Event<>& ButtonElement::OnClick()
{
    static Engine::Event<> none;
    return _button ? _button->OnClick : none;
}

void ButtonElement::ThemeButton(int size, const QColor& foreground, const QColor& background, bool withIcons)
{
    ThemeText(Theme().TitleFont(), size, foreground);
    if (withIcons) {
        Paint(_buttonIcon, "color", foreground);
        Paint(_actionIcon, "color", foreground);
    }
    SetBackgroundColor(background);
}

void ButtonElement::ApplyTheme()
{
    ThemeButton(Theme().ButtonFontSize(), Theme().GenericButtonForegroundColor(),
                Theme().GenericButtonBackgroundColor());
}

void CategoryButtonElement::ApplyTheme()
{
    ThemeButton(Theme().ButtonFontSize(), Theme().CategoryForegroundColor(), Theme().CategoryBackgroundColor());
}

void GenericButton::ApplyTheme()
{
    ThemeButton(Theme().TitleFontSize(), Theme().GenericElementForegroundColor(),
                Theme().GenericButtonBackgroundColor(), false);
    Paint(_buttonIcon, "color", Theme().GenericElementForegroundColor());
}

void SpaceElement::ApplyTheme()
{
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
}

void LogoElement::ApplyTheme()
{
    Paint(_logoImage, "color", Theme().LogoForegroundColor());
    SetBackgroundColor(Theme().LogoBackgroundColor());
}

void OverlayBackground::Start()
{
    Item()->setProperty("color", QorCenterSettings::Theme().OverlayBackgroundColor());
}

} // namespace QorCenterTool
