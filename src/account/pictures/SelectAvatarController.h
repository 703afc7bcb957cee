/*
 * Declares the avatar screen, which is created from QML and reached from code through its role.
 * The template, the parent item and the store cell come in as properties, while the set and the
 * callback come from Init. The buttons live from OnWillShow to OnHidden.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Button.h"
#include "shop/store/FloatingStoreCellToggler.h"

#include <QQmlComponent>

namespace Vorlex {

/// The screen on which the player picks an avatar from one of three sets.
class SelectAvatarController : public Framewell::ScreenController, public Engine::Role<SelectAvatarController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* buttonParent MEMBER m_buttonParent)
    Q_PROPERTY(Vorlex::FloatingStoreCellToggler* storeCell MEMBER m_storeCell)

public:
    using SelectAvatarControllerDelegate = Engine::Callback<int>;

    // The ids of a set run from position 1 up to and including this number, so each show builds 35
    // buttons.
    static constexpr int maxNumOfAvatars = 35;
    /// The set that `GameFeature::AvatarPack1` unlocks.
    static constexpr int kPurchasableSet = 2;

    /// For the pre-push callback of the view "SettingsAvatarSelectionView".
    static void Init(int imageSet, SelectAvatarControllerDelegate callback);
    void SetData(int imageSet, SelectAvatarControllerDelegate callback);

    // Calls the callback first and closes the screen after, so the caller has the new id before
    // its own screen shows again.
    void AvatarSelected(int avatarId);
    Q_INVOKABLE void ClosePopup();
    void SetAvatarsEnabled(bool isEnabled);
    void FeatureUnlocked(Vantorra::GameFeature feature);

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnHidden() override { DestroyButtons(); }

private:
    void CreateButtons();
    void DestroyButtons();

    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_buttonParent = nullptr;
    FloatingStoreCellToggler* m_storeCell = nullptr;
    int m_imageSet = 0;
    SelectAvatarControllerDelegate m_callback;
    // Holds the buttons of the current show. SetAvatarsEnabled walks through it, and
    // DestroyButtons empties it.
    std::vector<Engine::Button*> m_buttons;
};

} // namespace Vorlex
