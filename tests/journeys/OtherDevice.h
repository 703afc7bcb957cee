#pragma once

#include "platform/engine/time/Clock.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Testing {

using namespace std::chrono_literals;

/// A second device of a journey: the real app in a process of its own, on the journey's backend, as a player's
/// other phone or tablet. It acts only when told, and the journey stands still meanwhile: its clock and its backend's
/// do not move while this device plays, and this device's clock does not move while the journey plays. The date of
/// each command is the journey's, which this device's clock catches up with when it is behind.
///
/// A command that fails throws, saying what the device shows and where its log is.
class OtherDevice {
public:
    enum class Kind { Phone, Tablet };

    struct Settings {
        Kind kind = Kind::Tablet;
        QString locale = "en_US";
        /// The device's own files; they outlive the process, so that a new one picks them up.
        QString dataDirectory;
        /// The journey's backend and the key that its devices' desktop stores share.
        QString environmentFile;
        QString apiRoot;
        QString storeKeyFile;
    };

    /// Starts the device's process, which launches no app yet.
    explicit OtherDevice(Settings settings);
    /// Ends the process; an end other than the one asked for fails the test.
    ~OtherDevice();

    OtherDevice(const OtherDevice&) = delete;
    OtherDevice& operator=(const OtherDevice&) = delete;

    void LaunchApp();
    /// As Journey's: without the forms, to home.
    void LaunchAsNewPlayer(const QString& name, const QString& password = "secret");
    void LaunchAsPlayer(const QString& name, const QString& password = "secret");
    /// Ends the app as a killed process ends, and launches it again.
    void RestartApp();

    void Tap(const QString& nameOrText);
    void Type(const QString& text);
    void PressBack();
    /// Drags the content up until that item is in view.
    void ScrollTo(const QString& name);

    /// Leaves the app for the phone's home screen, and comes back.
    void GoToBack();
    void ComeToFront();

    [[nodiscard]] testing::AssertionResult Reaches(const QString& screenName, Engine::Seconds patience = 30s);

    /// Plays on until that item or text is in view, or is no more, and gives how long that took on the device's
    /// clock. Throws when it has not happened within `patience`.
    Engine::Seconds TimeUntilSeen(const QString& nameOrText, Engine::Seconds patience = 30s);
    Engine::Seconds TimeUntilGone(const QString& nameOrText, Engine::Seconds patience = 30s);

    /// Plays on until the item in view of that name or text holds that text, as a row shows a new state.
    Engine::Seconds TimeUntilSeenIn(const QString& within, const QString& text, Engine::Seconds patience = 30s);
    /// The same for a picture within the item, whose source ends in `picture`.
    Engine::Seconds TimeUntilPictureIn(const QString& within, const QString& picture, Engine::Seconds patience = 30s);

    /// Plays on for that long on the device's clock, as a player waits for what moves to settle.
    void Wait(Engine::Seconds duration);

    /// As Journey's: plays the round that has been opened, to the screen that follows, and gives its score.
    int PlayRound(int words);

    /// Whether that is in view now, without playing on.
    [[nodiscard]] bool Sees(const QString& nameOrText);
    [[nodiscard]] QStringList TextsInView();
    /// The texts of the item in view of that name or text, and of what it holds.
    [[nodiscard]] QStringList TextsIn(const QString& within);
    /// The top screen's objectName.
    [[nodiscard]] QString TopScreen();

    /// Saves the window as `name`.png when VORLEX_SCREENSHOTS names a directory.
    void Screenshot(const QString& name);

    /// Where the device's process writes its log.
    [[nodiscard]] const QString& LogFile() const { return m_logFile; }

    /// The variable by which the process learns its settings; the hidden test that serves a journey runs only with it.
    static constexpr auto kSettingsVariable = "VORLEX_OTHER_DEVICE";
    static constexpr auto kServingTest = "OtherDeviceProcess.Serves";

private:
    nlohmann::json Ask(nlohmann::json command);
    [[nodiscard]] std::string Failure(const std::string& what) const;

    QString m_name;
    QString m_logFile;
    QProcess m_process;
};

} // namespace Testing
