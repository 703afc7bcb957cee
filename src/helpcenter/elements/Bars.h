#pragma once

#include "helpcenter/elements/ElementFactory.h"
#include "helpcenter/settings/QorCenterSettings.h"

namespace QorCenterTool {

/// The bar over every view: its title, a back button and a done button.
class NavBarElement : public QorCenterTool::TitleElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QorCenterTool::GenericButton* backButton MEMBER _backButton)
    Q_PROPERTY(QorCenterTool::GenericButton* doneButton MEMBER _doneButton)

public:
    void HideBackButton();
    void ShowBackButton();
    [[nodiscard]] bool IsBackButtonShown() const;
    void ApplyTheme() override;

protected:
    void OnStart() override;

private:
    void SetBackButtonShown(bool isShown);

    GenericButton* _backButton = nullptr;
    GenericButton* _doneButton = nullptr;
};

/// Opens the player's mail app on a message to customer service.
class ContactButtonElement : public QorCenterTool::ButtonElement {
    Q_OBJECT
    QML_ELEMENT

public:
    void OpenEmail();
    /// The message's text before it is escaped.
    [[nodiscard]] static QString MailBody();
    void ApplyTheme() override;

protected:
    void OnStart() override;

private:
    QorCenterContactSettings _settings;
};

/// The maker's pages.
class SocialBarElement : public QorCenterTool::BaseElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QorCenterTool::GenericButton* twitterButton MEMBER _twitterButton)
    Q_PROPERTY(QorCenterTool::GenericButton* facebookButton MEMBER _facebookButton)
    Q_PROPERTY(QorCenterTool::GenericButton* websiteButton MEMBER _websiteButton)

public:
    void ApplyTheme() override;

protected:
    void OnStart() override;

private:
    void Follow(GenericButton* button, const QString& element, const QString QorCenterSocialSettings::*address);

    GenericButton* _twitterButton = nullptr;
    GenericButton* _facebookButton = nullptr;
    GenericButton* _websiteButton = nullptr;
    QorCenterSocialSettings _settings;
};

/// The end of every view: the contact section and the social links.
class FooterBarElement : public QorCenterTool::BaseElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QorCenterTool::TitleElement* titleText MEMBER _titleText)
    Q_PROPERTY(QorCenterTool::TextElement* bodyText MEMBER _bodyText)
    Q_PROPERTY(QorCenterTool::SocialBarElement* socialBar MEMBER _socialBar)
    Q_PROPERTY(QorCenterTool::ContactButtonElement* contactButton MEMBER _contactButton)

public:
    [[nodiscard]] QString TitleText() const { return _titleText ? _titleText->Text() : QString(); }
    void SetTitleText(const QString& text);
    [[nodiscard]] QString BodyText() const { return _bodyText ? _bodyText->Text() : QString(); }
    void SetBodyText(const QString& text);
    [[nodiscard]] SocialBarElement* GetSocialBarElement() const { return _socialBar; }
    [[nodiscard]] ContactButtonElement* GetContactButtonElement() const { return _contactButton; }
    void ApplyTheme() override;

protected:
    void OnStart() override;

private:
    TitleElement* _titleText = nullptr;
    TextElement* _bodyText = nullptr;
    SocialBarElement* _socialBar = nullptr;
    ContactButtonElement* _contactButton = nullptr;
};

/// An article's title, which opens and closes its text below it.
class ArticleToggleElement : public QorCenterTool::ButtonElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString activeIconSprite MEMBER _activeIconSprite)
    Q_PROPERTY(QString inactiveIconSprite MEMBER _inactiveIconSprite)

public:
    void ToggleBody(bool forceActive = false);
    void SetBodyText(const QString& text);
    [[nodiscard]] TextElement* GetArticleBodyTextElement();
    /// Closes it without telling anyone.
    void HideBody();
    void ApplyTheme() override;

    bool IsActive = false;
    QString ArticleId;
    QString CategoryId;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowState();

    QString _activeIconSprite;
    QString _inactiveIconSprite;
    std::optional<ElementFactory> _factory;
    QPointer<TextElement> _articleBodyText;
};

} // namespace QorCenterTool
