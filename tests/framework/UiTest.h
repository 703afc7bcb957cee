#pragma once

#include "framework/navigation/VorlexNavigationManager.h"
#include "framework/navigation/VorlexViewController.h"
#include "tests/support/SceneTest.h"

#include <QFile>

#include <utility>

namespace Testing {

/// A small scene with the game's managers and layers around the screens under test. It notes every screen event.
class UiTest : public SceneTest {
protected:
    /// `screens` is QML; the screen with the id `root` is shown first.
    void LoadScreens(const QString& screens, const QString& modalScreens = {}, const QString& offerCells = {})
    {
        LoadScene(QString(R"(Ground {
            anchors.fill: parent
            LocalizationManager {}
            VorlexNavigationManager { rootViewController: root.viewController }
            AlertViewManagerNew { alertViewParentTransform: popups }
            Item { id: screens; anchors.fill: parent; %1 }
            TouchLayer { id: modals; objectName: "modals"; anchors.fill: parent; catchesTouches: false
                RaycasterTogglerModal {} %2 }
            Item { id: offers; anchors.fill: parent
                ModalNavigationController { modalCanvas: offers; modalViewCells: Component { OfferPopup {} } %3 } }
            TouchLayer { id: popups; objectName: "popups"; anchors.fill: parent; catchesTouches: false
                RaycasterTogglerAlerts {} }
        })")
                      .arg(screens, modalScreens, offerCells),
                  {"Vorlex.Core", "Vorlex.Ui"});
        for (auto* screen : Engine::GetComponentsInChildren<Framewell::ViewController>(Engine::Scene::Root()))
            NoteEventsOf(screen);
    }

    [[nodiscard]] static Framewell::VorlexNavigationManager& Navigation()
    {
        return *qobject_cast<Framewell::VorlexNavigationManager*>(Framewell::NavigationManager::Instance());
    }

    [[nodiscard]] Framewell::VorlexViewController* Screen(const QString& name)
    {
        return Find<Framewell::VorlexViewController>(name);
    }

    /// The events since the last call, as in "A will show".
    [[nodiscard]] QStringList Events() { return std::exchange(events, {}); }

    [[nodiscard]] Engine::Callback<> Note(const QString& text)
    {
        return {Engine::Scene::Root(), [this, text] { events.append(text); }};
    }

    /// Gives the app a resource that it does not ship with.
    void AddResource(const QString& path, const QByteArray& content)
    {
        QFile file(TemporaryPath(path.section('/', -1) + ".resource"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        resources.Redirect(path, file.fileName());
    }

    QStringList events;

private:
    void NoteEventsOf(Framewell::ViewController* screen)
    {
        const QString name = screen->Item()->objectName();
        screen->OnWillShow.Subscribe(Note(name + " will show"));
        screen->OnShown.Subscribe(Note(name + " shown"));
        screen->OnWillHide.Subscribe(Note(name + " will hide"));
        screen->OnHidden.Subscribe(Note(name + " hidden"));
        screen->OnBackPressed.Subscribe(Note(name + " back"));
    }
};

} // namespace Testing
