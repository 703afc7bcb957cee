#pragma once

#include "tests/journeys/Journey.h"

#include <QSet>

namespace Testing {

/// A device and the language that it is set to.
struct Look {
    QString device;   ///< "phone" or "tablet"
    QString language; ///< as "en", one of EveryScreen::Languages()

    friend void PrintTo(const Look& look, std::ostream* out)
    {
        *out << look.device.toStdString() << ' ' << look.language.toStdString();
    }
};

/// A walk through screens of the game, on each device and in each language, taking a picture of every screen it shows.
/// The walks together show every screen and popup that the scene declares.
class EveryScreen : public Journey, public testing::WithParamInterface<Look> {
public:
    /// The screens and popups of the scene, by objectName: its screens, those built on demand, and the layers that
    /// stand apart from the navigation (offers, help center).
    [[nodiscard]] static QStringList ScreensOfTheScene();

    /// The languages of the interface, by their codes.
    [[nodiscard]] static QStringList Languages();

    /// The screens that no tap reaches, with the reason.
    static const QMap<QString, QString> kOutOfReach;

protected:
    EveryScreen();

    /// Saves a picture under <device>-<language>/ and notes which screens were on it. Fails naming each text on it
    /// that does not fit.
    void Shot(const QString& name);
    /// Pictures that screen once nothing covers it, each achievement that shows over it first pictured on its own as
    /// <name>-achievement, <name>-achievement2, ...
    void ShotUnderAchievements(const QString& name, const QString& screen);
    /// Scrolls through the screen's longest list, adding what does not fit in each part of it to `misfits`. With
    /// VORLEX_SCREENSHOTS set, saves beside that picture <name>-full.png: the screen with that list, whole.
    void ShotWhole(const QString& name, const QImage& picture, QQuickItem* content, QStringList& misfits);
    /// Pictures each page of a paged popup or screen as <prefix>1, <prefix>2, ..., tapping `next` after each, which
    /// closes it after the last.
    void ShotPages(const QString& prefix, int pages, const QString& next, Engine::Seconds settle = 1s);

    /// Taps what the key reads in the device's language.
    void TapText(const QString& key);
    /// Taps what the key reads in capitals, as tabs show it.
    void TapUpper(const QString& key);
    /// The device's locale, as "de_DE".
    [[nodiscard]] static QString LanguageTag();
    [[nodiscard]] bool SeesText(const QString& key, Engine::Seconds patience = 10s);

    /// Fails naming each of these that was on no picture.
    void ExpectShown(const QStringList& screens);

    /// Goes back by the header or the back key until that screen is on top.
    void BackTo(const QString& screen);

    /// Gives the player a level, coins, ink and chips on the backend, and restarts the app to take them.
    void Promote(int level, int coins = 0, int ink = 0, int chips = 0, const QString& arrival = "MainView");

    [[nodiscard]] QString TextOf(const QString& name) { return Find(name)->property("text").toString(); }

    QSet<QString> m_shown;
};

} // namespace Testing
