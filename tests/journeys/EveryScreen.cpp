#include "tests/journeys/EveryScreen.h"
#include "tests/journeys/TextFit.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "framework/navigation/NavigationManager.h"
#include "framework/navigation/ViewController.h"
#include "platform/engine/scene/NamedTemplate.h"
#include "platform/engine/scene/Scene.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlListReference>
#include <QQuickWindow>

namespace Testing {

using namespace Engine;
using Backend::Currency;

namespace {

/// How much of a list's view, at its top and bottom, a whole picture takes from the part above or below, in units.
constexpr qreal kSeam = 24;
/// Enough steps through the longest list.
constexpr int kMostSteps = 100;

/// Named layers that are not screens of the navigation.
const QStringList kLayers = {"OfferPopup", "HelpCenterView"};

/// The languages of the interface, each by the locale that chooses it.
const QMap<QString, QString>& Locales()
{
    static const QMap<QString, QString> locales = {
        {"en", "en_US"}, {"de", "de_DE"}, {"ru", "ru_RU"}, {"tr", "tr_TR"}, {"el", "el_GR"},
        {"es", "es_ES"}, {"it", "it_IT"}, {"da", "da_DK"}, {"nl", "nl_NL"}, {"nb", "nb_NO"},
        {"sv", "sv_SE"}, {"pt", "pt_BR"}, {"fr", "fr_FR"},
    };
    return locales;
}

QString LocaleOf(const QString& language)
{
    const auto locale = Locales().find(language);
    if (locale == Locales().end())
        throw std::invalid_argument("No locale for the language " + language.toStdString());
    return *locale;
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

/// Calls `visit` with each shown item below `root`, `root` included.
void ForEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
{
    std::vector<QQuickItem*> items{root};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (!item->isVisible())
            continue;
        visit(item);
        for (QQuickItem* child : item->childItems())
            items.push_back(child);
    }
}

/// The layers that stand apart from the navigation and are on screen.
QList<QQuickItem*> LayersOnScreen(QQuickItem* content)
{
    QList<QQuickItem*> layers;
    ForEachShown(content, [&](QQuickItem* item) {
        if (kLayers.contains(item->objectName()) && IsOnScreen(item))
            layers.append(item);
    });
    return layers;
}

/// The item that holds what is on top: a layer when one shows, else the top screen.
QQuickItem* TopOfTheScene(QQuickItem* content)
{
    if (const QList<QQuickItem*> layers = LayersOnScreen(content); !layers.isEmpty())
        return layers.back();
    const auto* current = Framewell::NavigationManager::Instance()->CurrentView();
    return current ? current->Item() : nullptr;
}

qreal LowestContentY(const QQuickItem* flickable)
{
    return flickable->property("originY").toReal() - flickable->property("topMargin").toReal();
}

qreal HighestContentY(const QQuickItem* flickable)
{
    return flickable->property("originY").toReal() + flickable->property("contentHeight").toReal()
        + flickable->property("bottomMargin").toReal() - flickable->height();
}

/// The largest list on that item that is in view and is longer than its view, or null.
QQuickItem* LongestScroller(QQuickItem* top)
{
    QQuickItem* best = nullptr;
    qreal bestArea = 0;
    ForEachShown(top, [&](QQuickItem* item) {
        if (!item->inherits("QQuickFlickable") || !IsOnScreen(item) || HighestContentY(item) - LowestContentY(item) < 1)
            return;
        const QRectF inWindow =
            item->mapRectToScene(item->boundingRect()).intersected(QRectF(QPointF(), item->window()->size()));
        if (const qreal area = inWindow.width() * inWindow.height(); area > bestArea) {
            best = item;
            bestArea = area;
        }
    });
    return best;
}

/// A player's or team's name comes from outside, and may be longer than any cell holds; where a cell is too narrow for
/// a long name, the name shrinks and then is cut short.
const QString kNameInANarrowCell = "a name from outside, in a cell that holds no long name";

/// The labels of such names.
const QStringList kNamesInNarrowCells = {"StripName",        "MarkerName", "MemberName", "TeamStripPlayer1",
                                         "TeamStripPlayer2", "Team1Name",  "Team2Name",  "SideName"};

/// What the fit check flags on purpose, and why.
const QList<FitAllowance> kMeantMisfits = [] {
    QList<FitAllowance> meant = {
        {"Badge", Misfit::Overlap, "a badge sits on the corner of the icon or button it counts for"},
        {"FlyingScore", Misfit::Overlap, "a word's score flies up over the board for a moment"},
        {"FlyingScore", Misfit::Cut, "a word's score flies up out of the board"},
        {"WordScore", Misfit::Overlap, "a traced word's score sits on the corner of its pill, as a badge does"},
        {"LevelReached", Misfit::Overlap, "the level reached is written on its star"},
        {"TutorialCursor", Misfit::Overlap, "the guided round's finger points at the tiles, over them"},
        {"TeamPlace", Misfit::Overlap, "a team's place is one figure, \"#3/10\", set in pieces side by side"},
    };
    for (const QString& name : kNamesInNarrowCells) {
        meant.append({name, Misfit::Shrunk, kNameInANarrowCell});
        meant.append({name, Misfit::Cut, kNameInANarrowCell});
    }
    return meant;
}();

} // namespace

QStringList EveryScreen::Languages()
{
    return Locales().keys();
}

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
    const QImage picture = Screenshot(GetParam().device + '-' + GetParam().language + '/' + name);
    QQuickItem* content = ContentOfTheWindow();
    if (!content)
        return;
    for (const auto* controller : AllScreens())
        if (controller->Item() && IsOnScreen(controller->Item()))
            m_shown.insert(controller->Item()->objectName());
    for (const QQuickItem* layer : LayersOnScreen(content))
        m_shown.insert(layer->objectName());
    QStringList misfits = TextMisfits(TopOfTheScene(content), kMeantMisfits);
    ShotWhole(name, picture, content, misfits);
    misfits.removeDuplicates();
    for (const QString& misfit : misfits)
        ADD_FAILURE() << "Text misfit [" << GetParam().language.toStdString() << ' ' << GetParam().device.toStdString()
                      << ' ' << name.toStdString() << "] " << misfit.toStdString();
}

void EveryScreen::ShotUnderAchievements(const QString& name, const QString& screen)
{
    const auto isResting = [] { return !Framewell::NavigationManager::Instance()->IsRunningAction(); };
    for (int popup = 1; Eventually(isResting) && TopScreen() == kAchievementDetails; ++popup) {
        Wait(1s);
        Shot(name + "-achievement" + (popup > 1 ? QString::number(popup) : QString()));
        Tap("AchievementClose");
        Wait(1s);
    }
    ASSERT_TRUE(Reaches(screen));
    Shot(name);
}

void EveryScreen::ShotWhole(const QString& name, const QImage& picture, QQuickItem* content, QStringList& misfits)
{
    const QString directory = qEnvironmentVariable("VORLEX_SCREENSHOTS");
    QQuickItem* top = TopOfTheScene(content);
    QQuickItem* list = top ? LongestScroller(top) : nullptr;
    if (!list)
        return;
    const qreal was = list->property("contentY").toReal();
    // A list view only guesses the length of the rows it has not built, and cells that measure themselves change it
    // once built: it builds them all, is scrolled through once so that each row has its height, and is read once its
    // length holds still.
    const QVariant buffer = list->property("cacheBuffer");
    if (buffer.isValid())
        list->setProperty("cacheBuffer", 1'000'000);
    for (int step = 0; step < kMostSteps && list->property("contentY").toReal() < HighestContentY(list); ++step) {
        list->setProperty("contentY", list->property("contentY").toReal() + list->height());
        Wait(0.3s);
    }
    qreal lowest = LowestContentY(list);
    qreal highest = HighestContentY(list);
    for (int look = 0; look < 10; ++look) {
        list->setProperty("contentY", lowest);
        Wait(0.3s);
        const qreal newLowest = LowestContentY(list);
        const qreal newHighest = HighestContentY(list);
        if (newLowest == lowest && newHighest == highest)
            break;
        lowest = newLowest;
        highest = newHighest;
    }
    // The list's place in the picture, and how many pixels a unit of the list takes: the canvas is scaled to the
    // window, and the window to the picture.
    const QRectF inWindow = list->mapRectToScene(list->boundingRect());
    const qreal toPixels = picture.height() / list->window()->height();
    const qreal unitToPixels = inWindow.height() / list->height() * toPixels;
    const QRect view =
        QRectF(inWindow.topLeft() * toPixels, inWindow.size() * toPixels).toAlignedRect() & picture.rect();
    const int length = qRound((highest - lowest) * unitToPixels);

    // Each part spans the picture's width, so that what lies beside the list is drawn all the way down too, and goes
    // where the list really scrolled to. Each part but the first and the last leaves out a strip at its seams, where a
    // card's rounded edge or a fade may lie over the list; the parts overlap by as much.
    const qreal inset = std::min<qreal>(kSeam, list->height() / 4);
    const int insetPixels = qRound(inset * unitToPixels);
    QImage whole(picture.width(), picture.height() + length, picture.format());
    whole.fill(picture.pixel(0, view.bottom()));
    QPainter painter(&whole);
    painter.drawImage(0, 0, picture, 0, 0, picture.width(), view.top());
    for (qreal y = lowest;; y = std::min(y + list->height() - 2 * inset, highest)) {
        list->setProperty("contentY", y);
        Wait(0.3s);
        const qreal scrolled = list->property("contentY").toReal();
        misfits += TextMisfits(top, kMeantMisfits);
        if (directory.isEmpty()) {
            if (y >= highest)
                break;
            continue;
        }
        const QImage part = Grab();
        const bool isLast = y >= highest;
        const int from = view.top() + (y > lowest ? insetPixels : 0);
        const int to = isLast ? part.height() : view.bottom() + 1 - insetPixels;
        painter.drawImage(0, from + qRound((scrolled - lowest) * unitToPixels), part, 0, from, part.width(), to - from);
        if (isLast)
            break;
    }
    painter.end();
    list->setProperty("contentY", was);
    if (buffer.isValid())
        list->setProperty("cacheBuffer", buffer);
    Wait(0.3s);
    if (directory.isEmpty())
        return;
    EXPECT_TRUE(whole.save(directory + '/' + GetParam().device + '-' + GetParam().language + '/' + name + "-full.png"));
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
    Tap(Framewell::LocalizationManager::ToUpper(Framewell::LocalizationManager::Localize(key)));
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
