#include "helpcenter/elements/Bars.h"

#include "framework/localization/LocalizationManager.h"
#include "helpcenter/entry/QorCenter.h"
#include "helpcenter/text/StringExtension.h"
#include "helpcenter/views/NavigationController.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/Device.h"
#include "platform/native/Launcher.h"

#include <QLocale>

namespace QorCenterTool {
namespace {

void OpenLink(const QString& url)
{
    if (auto* launcher = Platform::Launcher::Find())
        launcher->OpenUrl(url);
}

QString DeviceLine()
{
    const auto* device = Platform::Device::Find();
    if (!device)
        return {};
    const QLocale locale(device->Locale().value_or("en_US"));
    return QString("%1 - %2 [%3]")
        .arg(device->Model(), device->OperatingSystem(), QLocale::languageToString(locale.language()));
}

} // namespace

void NavBarElement::OnStart()
{
    if (_doneButton)
        _doneButton->OnClick().Subscribe(this, [] { QorCenter::Close(); });
    if (_backButton) {
        _backButton->OnClick().Subscribe(this, [] {
            if (auto* host = QorCenter::Instance(); host && host->Navigation())
                host->Navigation()->Pop();
        });
    }
    SetText(Framewell::Localize(QorCenterSettings::NavBarElementTitleText()));
}

void NavBarElement::HideBackButton()
{
    SetBackButtonShown(false);
}

void NavBarElement::ShowBackButton()
{
    SetBackButtonShown(true);
}

void NavBarElement::SetBackButtonShown(bool isShown)
{
    // Only the look changes: a tap where the button was still goes back.
    if (!_backButton)
        return;
    _backButton->SetEnabled(isShown);
    if (auto* item = _backButton->Item())
        item->setOpacity(isShown ? 1 : 0);
}

bool NavBarElement::IsBackButtonShown() const
{
    return _backButton && _backButton->IsEnabled();
}

void NavBarElement::ApplyTheme()
{
    ThemeText(Theme().TitleFont(), Theme().TitleFontSize(), Theme().NavbarForegroundColor());
    SetBackgroundColor(Theme().NavbarBackgroundColor());
    for (GenericButton* button : {_backButton, _doneButton}) {
        if (!button)
            continue;
        button->SetBackgroundColor(Theme().NavbarBackgroundColor());
        Paint(button->_buttonIcon, "color", Theme().NavbarForegroundColor());
        Paint(button->_actionIcon, "color", Theme().NavbarForegroundColor());
    }
}

void ContactButtonElement::OnStart()
{
    _settings = QorCenterSettings::ContactSettings();
    SetText(Framewell::Localize(_settings._contactElementButtonText));
    OnClick().Subscribe(this, &ContactButtonElement::OpenEmail);
}

QString ContactButtonElement::MailBody()
{
    const std::optional<QString>& username = QorCenterSettings::Username();
    const QString userLine = username && !username->isEmpty() ? QString("Username: %1\n\n").arg(*username) : "\n";
    return QString("U:%1\n V:%2\n D:%3\n%4%5\n\n")
        .arg(QString::number(QorCenterSettings::UserId()), QorCenterContactSettings::VersionText(), DeviceLine(),
             userLine, QorCenterSettings::ContactSettings()._bodyText);
}

void ContactButtonElement::OpenEmail()
{
    const QString body = StringExtension::Escape(MailBody());
    QorCenter::TriggerEvent({"Contact", QorCenterEventType::Interaction});
    OpenLink(QString("mailto:%1?subject=%2&body=%3")
                 .arg(_settings._customerServiceEmail, StringExtension::Escape(_settings._subjectText), body));
}

void ContactButtonElement::ApplyTheme()
{
    ThemeButton(Theme().ButtonFontSize(), Theme().GenericButtonForegroundColor(),
                Theme().GenericButtonBackgroundColor(), false);
}

void SocialBarElement::OnStart()
{
    _settings = QorCenterSettings::SocialSettings();
    Follow(_twitterButton, "Twitter", &QorCenterSocialSettings::_twitterProfileAddress);
    Follow(_facebookButton, "Facebook", &QorCenterSocialSettings::_facebookProfileAddress);
    Follow(_websiteButton, "Website", &QorCenterSocialSettings::_websiteAddress);
}

void SocialBarElement::Follow(GenericButton* button, const QString& element,
                              const QString QorCenterSocialSettings::*address)
{
    if (!button)
        return;
    button->OnClick().Subscribe(this, [this, element, address] {
        QorCenter::TriggerEvent({element, QorCenterEventType::Interaction});
        OpenLink(_settings.*address);
    });
}

void SocialBarElement::ApplyTheme()
{
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
    // The links lie on the bar itself, so that the contact button stays the one that stands out.
    for (GenericButton* button : {_twitterButton, _facebookButton, _websiteButton}) {
        if (!button)
            continue;
        button->SetBackgroundColor(Theme().GenericElementBackgroundColor());
        Paint(button->_buttonIcon, "color", Theme().GenericElementForegroundColor());
    }
}

void FooterBarElement::OnStart()
{
    const QorCenterContactSettings& contact = QorCenterSettings::ContactSettings();
    // The settings give the English texts; the tables translate them.
    SetTitleText(Framewell::Localize(contact._contactElementTitleText));
    SetBodyText(Framewell::Localize(contact._contactElementBodyText));
}

void FooterBarElement::SetTitleText(const QString& text)
{
    if (_titleText)
        _titleText->SetConvertedText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::SetBodyText(const QString& text)
{
    if (_bodyText)
        _bodyText->SetConvertedText(StringExtension::ConvertHtmlTags(text));
}

void FooterBarElement::ApplyTheme()
{
    SetBackgroundColor(Theme().GenericElementBackgroundColor());
}

void ArticleToggleElement::OnStart()
{
    Paint(_actionIcon, "text", _inactiveIconSprite);
    OnClick().Subscribe(this, [this] { ToggleBody(false); });
}

void ArticleToggleElement::ToggleBody(bool forceActive)
{
    IsActive = forceActive || !IsActive;
    QorCenter::TriggerEvent(
        {"Article_" + Text(), IsActive ? QorCenterEventType::ToggleOn : QorCenterEventType::ToggleOff});
    ShowState();
}

void ArticleToggleElement::HideBody()
{
    IsActive = false;
    ShowState();
}

void ArticleToggleElement::ShowState()
{
    if (TextElement* body = GetArticleBodyTextElement())
        Engine::SetActive(body->Item(), IsActive);
    Paint(_actionIcon, "text", IsActive ? _activeIconSprite : _inactiveIconSprite);
}

void ArticleToggleElement::SetBodyText(const QString& text)
{
    if (TextElement* body = GetArticleBodyTextElement())
        body->SetConvertedText(text);
}

TextElement* ArticleToggleElement::GetArticleBodyTextElement()
{
    if (_articleBodyText)
        return _articleBodyText;
    if (!_factory)
        _factory.emplace(QorCenter::Instance() ? QorCenter::Instance()->GetElementSource() : nullptr);
    QQuickItem* parent = Item()->parentItem();
    const int index = static_cast<int>(parent->childItems().indexOf(Item()));
    _articleBodyText = _factory->AddElement<TextElement>(parent, index + 1);
    if (_articleBodyText)
        Engine::SetActive(_articleBodyText->Item(), false);
    return _articleBodyText;
}

void ArticleToggleElement::ApplyTheme()
{
    ThemeButton(Theme().ButtonFontSize(), Theme().ArticleForegroundColor(), Theme().ArticleBackgroundColor());
}

void ArticleToggleElement::OnDestroy()
{
    if (_factory)
        _factory->Dispose();
    _articleBodyText = nullptr;
}

} // namespace QorCenterTool
