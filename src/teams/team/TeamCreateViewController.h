/*
 * Declares the form for a team's name, description, shirt, language and privacy, and the picker
 * that supplies the shirt. One form serves both creating and editing, told apart by
 * `m_isEditMode`, which `Open` sets before the screen is shown. Markup assigns the controls
 * through the MEMBER properties and calls the invokable click handlers. The two classes meet only
 * in an `Engine::Callback<int>` that carries a shirt id, so the picker knows nothing of the form.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/configuration/GameFeature.h"
#include "gameserver/model/teams/TeamResult.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

#include <QQmlComponent>

namespace Vorlex {

/// Founding a team, or the captain's editing of the loaded one.
class TeamCreateViewController : public Framewell::ScreenController, public Engine::Role<TeamCreateViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::InputField* description MEMBER m_description)
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(Engine::Label* language MEMBER m_language)
    Q_PROPERTY(Engine::Label* privacy MEMBER m_privacy)
    Q_PROPERTY(Engine::Label* save MEMBER m_save)
    Q_PROPERTY(Engine::Button* languageButton MEMBER m_languageButton)
    Q_PROPERTY(Engine::Button* saveButton MEMBER m_saveButton)
    /// The language label while it can be changed, and while it cannot.
    Q_PROPERTY(QColor languageColor MEMBER m_languageColor)
    Q_PROPERTY(QColor fixedLanguageColor MEMBER m_fixedLanguageColor)

public:
    // Equals `ShirtId(1, 10)`, which makes it the tenth shirt of the default grid rather than its
    // first cell.
    static constexpr int kFirstShirt = 1010;

    static void Open(bool isEditMode);

    Q_INVOKABLE void OnClickPickLanguage();
    Q_INVOKABLE void OnClickPrivacy();
    Q_INVOKABLE void OnClickSelectShirt();
    Q_INVOKABLE void OnClickCreateTeam();
    Q_INVOKABLE void OnClickClose();
    // Serves both as the picker's callback and as the way the form sets its starting shirt.
    void ShirtSelected(int avatarId);

    [[nodiscard]] bool IsEditMode() const { return m_isEditMode; }

protected:
    void OnWillShow() override;

private:
    void SetEditMode(bool editMode);
    void PrivacyChanged();
    void SetSaving(bool saving);
    // Receives the answer to creating and to updating; the mode decides where the player goes
    // next.
    void CreateTeamDone(const std::shared_ptr<Vantorra::TeamResult>& result, const Vantorra::ErrorPtr& error);
    void ShowMessage(const QString& title, const QString& text);
    [[nodiscard]] bool HasChanges() const;
    [[nodiscard]] static int BoardLanguage();

    Engine::InputField* m_teamName = nullptr;
    Engine::InputField* m_description = nullptr;
    Engine::Picture* m_icon = nullptr;
    Engine::Label* m_language = nullptr;
    Engine::Label* m_privacy = nullptr;
    Engine::Label* m_save = nullptr;
    Engine::Button* m_languageButton = nullptr;
    Engine::Button* m_saveButton = nullptr;
    // Defaults only: markup can replace both colours through their properties.
    QColor m_languageColor = QColor(50, 50, 50);
    QColor m_fixedLanguageColor = QColor(125, 125, 125);

    int m_iconId = kFirstShirt;
    // Kept as a number because it is compared with and copied into the team's `privacy` as it is.
    int m_visibilityOpen = Vantorra::Team::kOpen;
    bool m_isEditMode = false;
};

/// The grid of team shirts to choose from.
class TeamSelectShirtController : public Framewell::ScreenController, public Engine::Role<TeamSelectShirtController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* content MEMBER m_content)
    Q_PROPERTY(int maxNumOfAvatars MEMBER maxNumOfAvatars)

public:
    using SelectShirtControllerDelegate = Engine::Callback<int>;

    /// 1000 × image set + n.
    [[nodiscard]] static int ShirtId(int imageSet, int n);

    static void Open(SelectShirtControllerDelegate callback);
    /// As `Open`, without showing the picker.
    void SetData(SelectShirtControllerDelegate delegate);
    // Passes the id to the callback, if one is set, and then closes the picker.
    void AvatarSelected(int avatarId);
    Q_INVOKABLE void ClosePopup();
    /// The shirt pack's purchase makes every shirt choosable.
    void FeatureUnlocked(Vantorra::GameFeature feature);

protected:
    void OnWillShow() override;
    void OnHidden() override;

private:
    void SetAvatarsEnabled(bool isEnabled);

    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_content = nullptr;
    // The leading digits of the shirt ids; `SetData` puts it back to 1 each time the picker is
    // opened.
    int imageSet = 1;
    // The grid counts from 1 up to and including this number. `ShirtId` pads correctly only up to
    // 99, so a value set in markup must stay below 100.
    int maxNumOfAvatars = 20;
    // The buttons currently in the grid. They are made when the picker is about to show and
    // destroyed when it is hidden.
    std::vector<QQuickItem*> cells;
    SelectShirtControllerDelegate callback;
};

} // namespace Vorlex
