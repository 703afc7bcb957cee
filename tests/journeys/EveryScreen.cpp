#include "tests/journeys/EveryScreen.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "framework/navigation/NavigationManager.h"
#include "framework/navigation/ViewController.h"
#include "platform/engine/scene/NamedTemplate.h"
#include "platform/engine/scene/Scene.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlListReference>
#include <QQuickWindow>

namespace Testing {

using namespace Engine;
using Backend::Currency;

namespace {

/// Named layers that are not screens of the navigation.
const QStringList kLayers = {"OfferPopup", "HelpCenterView"};

QString LocaleOf(const QString& language)
{
    if (language == "de")
        return "de_DE";
    if (language == "ru")
        return "ru_RU";
    return "en_US";
}

QQuickItem* ContentOfTheWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            return quick->contentItem();
    return nullptr;
}

std::vector<Framewell::ViewController*> AllScreens()
{
    std::vector<Framewell::ViewController*> screens;
    for (Behaviour* behaviour : Lifecycle::All())
        if (auto* screen = dynamic_cast<Framewell::ViewController*>(behaviour); screen && screen->Item())
            screens.push_back(screen);
    return screens;
}

/// Shown, not faded out, and at least partly inside the window.
bool IsOnScreen(const QQuickItem* item)
{
    if (!item->isVisible() || !item->window())
        return false;
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up->opacity() <= 0)
            return false;
    const QRectF inWindow = item->mapRectToScene(item->boundingRect());
    return inWindow.intersects(QRectF(QPointF(), item->window()->size()));
}

} // namespace

const QMap<QString, QString> EveryScreen::kOutOfReach = {
    {"BeatFriendView", "nothing in the game opens it: it waits for the social network's game requests"},
};

QStringList EveryScreen::ScreensOfTheScene()
{
    QStringList screens;
    for (const auto* controller : AllScreens())
        if (controller->Item() && !controller->Item()->objectName().isEmpty())
            screens.append(controller->Item()->objectName());
    QQmlListReference templates(Framewell::InstantiatedViews::Instance(), "templates");
    for (qsizetype i = 0; i < templates.count(); ++i)
        screens.append(qobject_cast<NamedTemplate*>(templates.at(i))->name);
    screens.append(kLayers);
    screens.removeDuplicates();
    screens.sort();
    return screens;
}

EveryScreen::EveryScreen()
{
    deviceSettings.profile =
        GetParam().device == "tablet" ? Platform::DeviceProfile::Tablet() : Platform::DeviceProfile::Phone();
    deviceSettings.profile.locale = LocaleOf(GetParam().language);
    RestartRun();
    if (const QString directory = qEnvironmentVariable("VORLEX_SCREENSHOTS"); !directory.isEmpty())
        QDir(directory).mkpath(GetParam().device + '-' + GetParam().language);
}

void EveryScreen::Shot(const QString& name)
{
    Screenshot(GetParam().device + '-' + GetParam().language + '/' + name);
    QQuickItem* content = ContentOfTheWindow();
    if (!content)
        return;
    for (const auto* controller : AllScreens())
        if (controller->Item() && IsOnScreen(controller->Item()))
            m_shown.insert(controller->Item()->objectName());
    std::vector<QQuickItem*> items{content};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (!item->isVisible())
            continue;
        if (kLayers.contains(item->objectName()) && IsOnScreen(item))
            m_shown.insert(item->objectName());
        for (QQuickItem* child : item->childItems())
            items.push_back(child);
    }
}

void EveryScreen::ShotPages(const QString& prefix, int pages, const QString& next, Engine::Seconds settle)
{
    for (int page = 1; page <= pages; ++page) {
        Wait(settle);
        Shot(prefix + QString::number(page));
        Tap(next);
    }
}

void EveryScreen::TapText(const QString& key)
{
    Tap(Framewell::LocalizationManager::Localize(key));
}

void EveryScreen::TapUpper(const QString& key)
{
    Tap(QLocale(LanguageTag()).toUpper(Framewell::LocalizationManager::Localize(key)));
}

QString EveryScreen::LanguageTag()
{
    return LocaleOf(GetParam().language);
}

bool EveryScreen::SeesText(const QString& key, Seconds patience)
{
    return EventuallySees(Framewell::LocalizationManager::Localize(key), patience);
}

void EveryScreen::ExpectShown(const QStringList& screens)
{
    QStringList missing;
    for (const QString& screen : screens)
        if (!m_shown.contains(screen))
            missing.append(screen);
    EXPECT_TRUE(missing.isEmpty()) << "never on a picture: " << missing.join(", ").toStdString();
}

void EveryScreen::BackTo(const QString& screen)
{
    EXPECT_TRUE(Eventually(
        [&] {
            if (TopScreen() == screen && !Framewell::NavigationManager::Instance()->IsRunningAction())
                return true;
            if (TopScreen() == kAchievementDetails)
                Tap("AchievementClose");
            else if (Sees("HeaderBack"))
                Tap("HeaderBack");
            else
                PressBack();
            Wait(1s);
            return false;
        },
        60s))
        << "stuck on " << TopScreen().toStdString();
    Wait(0.5s);
}

void EveryScreen::Promote(int level, int coins, int ink, int chips, const QString& arrival)
{
    const auto id = backend.IdOf("anna");
    backend.SetLevel(id, level);
    if (coins)
        backend.Credit(id, {Currency::Coins, coins});
    if (ink)
        backend.Credit(id, {Currency::Ink, ink});
    if (chips)
        backend.Credit(id, {Currency::Chips, chips});
    RestartApp();
    ASSERT_TRUE(Reaches(arrival));
}

} // namespace Testing
