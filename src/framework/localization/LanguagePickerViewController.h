/*
 * Declares the picker screen and the row it repeats for each language. The rows live from
 * OnWillShow until OnHidden, or until the next show if that comes first, while taps count only
 * between OnWillShow and OnWillHide.
 */
#pragma once

#include "framework/localization/LanguageButtonController.h"
#include "framework/navigation/ScreenController.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/controls/Toggle.h"

namespace Framewell {

/// The screen on which the player picks the language of their boards.
class LanguagePickerViewController : public Framewell::ScreenController,
                                     public Engine::Role<LanguagePickerViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* selectLanguage MEMBER m_selectLanguage)
    Q_PROPERTY(QQmlComponent* languageTemplate MEMBER m_languageTemplate)
    Q_PROPERTY(QQuickItem* scrollViewContent MEMBER m_scrollViewContent)
    Q_PROPERTY(QQuickItem* scrollView MEMBER m_scrollView)

public:
    /// `opener` is told of the choice.
    static void Open(LanguageButtonController* opener = nullptr);

protected:
    void OnWillShow() override;
    // From here on ToggleLanguage ignores taps, so a second one cannot pop another screen while
    // this one leaves.
    void OnWillHide() override { m_isShown = false; }
    void OnHidden() override { DestroyCells(); }

private:
    void PopulateCells();
    void CreateLanguageCell(int language);
    void SetStartToggle(int languageIndex);
    void CenterScrollViewOnLanguage(int language);
    void ToggleLanguage(int languageIndex, Engine::Toggle* toggle);
    void CloseView();
    void DestroyCells();

    Engine::Label* m_selectLanguage = nullptr;
    QQmlComponent* m_languageTemplate = nullptr;
    QQuickItem* m_scrollViewContent = nullptr;
    QQuickItem* m_scrollView = nullptr;

    // Becomes null by itself if the button is destroyed while the picker is open.
    QPointer<LanguageButtonController> m_languageButtonController;
    // Rows in the order of kLanguages; their count also scales the scroll position.
    std::vector<QQuickItem*> m_cells;
    // Runs parallel to m_cells, one toggle for each row, and is emptied together with it.
    std::vector<Engine::Toggle*> m_languageToggles;
    bool m_isShown = false;
};

/// One row of the picker.
class LanguageCell : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* name MEMBER name)
    Q_PROPERTY(Engine::Picture* flag MEMBER flag)
    Q_PROPERTY(Engine::Toggle* toggle MEMBER toggle)

public:
    // The template has to set all three members, since CreateLanguageCell uses them without a null
    // check.
    Engine::Label* name = nullptr;
    Engine::Picture* flag = nullptr;
    Engine::Toggle* toggle = nullptr;
};

} // namespace Framewell
