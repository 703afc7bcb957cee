/*
 * Runs a second copy of the test program as another device and drives it from the journey, with
 * one JSON object per line in each direction. The journey's methods pack their arguments into a
 * command for Ask, which blocks until the answer arrives, so only one command is ever under way.
 * In the started process a hidden test reads the commands in a loop, lets Serve act on them
 * through the Device fixture and writes back the result or the failures. The settings travel ahead
 * in an environment variable, and each command carries the journey's time, so that the device's
 * clock does not lag behind it.
 */
#include "tests/journeys/OtherDevice.h"

#include "platform/engine/Application.h"
#include "tests/journeys/Device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace Testing {

using namespace Engine;
using nlohmann::json;

namespace {

/// How long an answer may take in real time, however long the device plays: a hung device fails the journey.
constexpr int kAnswerPatienceMilliseconds = 180'000;

std::string Text(const QString& text)
{
    return text.toStdString();
}

QString Text(const json& text)
{
    return QString::fromStdString(text.get<std::string>());
}

/// The texts of an answer, which has to be held while they are read.
QStringList TextsOf(const json& answer)
{
    QStringList texts;
    for (const json& text : answer["texts"])
        texts.append(Text(text));
    return texts;
}

qint64 DateOf(const QDateTime& time)
{
    // Milliseconds, because the device turns the number back into a time with fromMSecsSinceEpoch.
    return time.toMSecsSinceEpoch();
}

} // namespace

// The journey's side.

OtherDevice::OtherDevice(Settings settings)
    : m_name(settings.kind == Kind::Tablet ? "tablet" : "phone")
    , m_logFile(settings.dataDirectory + ".log")
{
    // Creates the parent directories too, which the log needs: for a data directory "run/maya" it
    // is "run/maya.log", beside the directory and not in it.
    QDir().mkpath(settings.dataDirectory);
    const json described{
        {"kind", Text(m_name)},
        {"locale", Text(settings.locale)},
        {"dataDirectory", Text(settings.dataDirectory)},
        {"environmentFile", Text(settings.environmentFile)},
        {"apiRoot", Text(settings.apiRoot)},
        {"storeKeyFile", Text(settings.storeKeyFile)},
    };
    // setProcessEnvironment replaces the whole environment, so the variable is added to a copy of
    // the journey's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kSettingsVariable, QString::fromStdString(described.dump()));
    m_process.setProcessEnvironment(environment);
    // Only standard output stays a pipe to the journey, since that is where the answers come from.
    m_process.setStandardErrorFile(m_logFile);
    m_process.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + kServingTest});
    if (!m_process.waitForStarted())
        throw std::runtime_error(Failure("did not start: " + Text(m_process.errorString())));
    // Returns once the device has set itself up and reads commands, so a failed setup shows here
    // and not at the journey's first tap.
    Ask({{"do", "hello"}});
}

OtherDevice::~OtherDevice()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // An exception that left the destructor would end the whole test program, so it is turned into
    // a test failure here.
    try {
        Ask({{"do", "quit"}});
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    if (!m_process.waitForFinished(kAnswerPatienceMilliseconds))
        m_process.kill();
    // Catches what the answer to "quit" can't tell, such as a crash or a nonzero exit code while
    // the process shuts down.
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        ADD_FAILURE() << Failure("ended badly");
}

std::string OtherDevice::Failure(const std::string& what) const
{
    return "The other " + Text(m_name) + " " + what + " (its log: " + Text(m_logFile) + ")";
}

// Sends one command and blocks until its answer. Throws a runtime_error if the device reports a
// failure, has ended or stays silent too long, so callers may read the members of a returned
// answer without checking "ok".
json OtherDevice::Ask(json command)
{
    command["at"] = DateOf(Clock::Now());
    m_process.write(QByteArray::fromStdString(command.dump() + '\n'));
    // One deadline covers the whole wait; lines that are skipped below don't extend it.
    const QDeadlineTimer patience(kAnswerPatienceMilliseconds);
    while (true) {
        // Lines that have arrived are read before the process state is looked at, so the last
        // answer of a process that has just ended, as after "quit", is still found.
        while (m_process.canReadLine()) {
            // What the test program writes before the device takes over its output is not an answer.
            const json answer = json::parse(m_process.readLine().toStdString(), nullptr, false);
            // With exceptions turned off, a line that is not JSON parses to a discarded value,
            // which is not an object and is skipped like any object without "ok".
            if (!answer.is_object() || !answer.contains("ok"))
                continue;
            if (!answer["ok"].get<bool>())
                throw std::runtime_error(Failure("failed to " + command["do"].get<std::string>() + ": "
                                                 + answer.value("error", std::string())));
            return answer;
        }
        if (m_process.state() == QProcess::NotRunning)
            throw std::runtime_error(Failure("has ended"));
        if (patience.hasExpired())
            throw std::runtime_error(Failure("did not answer to " + command["do"].get<std::string>() + " in time"));
        // May wake up with only part of a line, which the next pass leaves in place until the rest
        // has come. At least 1 ms is asked for, as the deadline can pass after the check above.
        m_process.waitForReadyRead(int(std::max<qint64>(1, patience.remainingTime())));
    }
}

void OtherDevice::LaunchApp()
{
    Ask({{"do", "launch"}});
}

void OtherDevice::LaunchAsNewPlayer(const QString& name, const QString& password)
{
    Ask({{"do", "register"}, {"name", Text(name)}, {"password", Text(password)}});
}

void OtherDevice::LaunchAsPlayer(const QString& name, const QString& password)
{
    Ask({{"do", "log in"}, {"name", Text(name)}, {"password", Text(password)}});
}

void OtherDevice::RestartApp()
{
    Ask({{"do", "restart"}});
}

void OtherDevice::Tap(const QString& nameOrText)
{
    Ask({{"do", "tap"}, {"what", Text(nameOrText)}});
}

void OtherDevice::Type(const QString& text)
{
    Ask({{"do", "type"}, {"what", Text(text)}});
}

void OtherDevice::PressBack()
{
    Ask({{"do", "back"}});
}

void OtherDevice::GoToBack()
{
    Ask({{"do", "focus"}, {"front", false}});
}

void OtherDevice::ComeToFront()
{
    Ask({{"do", "focus"}, {"front", true}});
}

// A screen that isn't reached comes back as a failed assertion with the top screen and its texts,
// for the caller to expect or assert; other failures of the device still throw.
testing::AssertionResult OtherDevice::Reaches(const QString& screenName, Seconds patience)
{
    const json answer = Ask({{"do", "reach"}, {"what", Text(screenName)}, {"patience", patience.count()}});
    if (answer["reached"].get<bool>())
        return testing::AssertionSuccess();
    std::string texts;
    for (const json& text : answer["texts"])
        texts += " | " + text.get<std::string>();
    return testing::AssertionFailure() << Failure("shows " + answer["top"].get<std::string>() + texts);
}

// The time is measured on the device's clock, not in real time. If the patience runs out, the
// device answers with an error and this throws, so a returned value means that the text was seen.
Seconds OtherDevice::TimeUntilSeen(const QString& nameOrText, Seconds patience)
{
    return Seconds(
        Ask({{"do", "wait"}, {"what", Text(nameOrText)}, {"seen", true}, {"patience", patience.count()}})["took"]
            .get<double>());
}

Seconds OtherDevice::TimeUntilGone(const QString& nameOrText, Seconds patience)
{
    return Seconds(
        Ask({{"do", "wait"}, {"what", Text(nameOrText)}, {"seen", false}, {"patience", patience.count()}})["took"]
            .get<double>());
}

Seconds OtherDevice::TimeUntilSeenIn(const QString& within, const QString& text, Seconds patience)
{
    return Seconds(Ask({{"do", "wait within"},
                        {"within", Text(within)},
                        {"what", Text(text)},
                        {"patience", patience.count()}})["took"]
                       .get<double>());
}

// Shares its command with TimeUntilSeenIn; sending "picture" in place of "what" is what makes the
// device compare picture sources.
Seconds OtherDevice::TimeUntilPictureIn(const QString& within, const QString& picture, Seconds patience)
{
    return Seconds(Ask({{"do", "wait within"},
                        {"within", Text(within)},
                        {"picture", Text(picture)},
                        {"patience", patience.count()}})["took"]
                       .get<double>());
}

void OtherDevice::Wait(Seconds duration)
{
    Ask({{"do", "wait for"}, {"patience", duration.count()}});
}

int OtherDevice::PlayRound(int words)
{
    return Ask({{"do", "play round"}, {"words", words}})["score"];
}

bool OtherDevice::Sees(const QString& nameOrText)
{
    return Ask({{"do", "sees"}, {"what", Text(nameOrText)}})["seen"].get<bool>();
}

QStringList OtherDevice::TextsInView()
{
    return TextsOf(Ask({{"do", "texts"}}));
}

QStringList OtherDevice::TextsIn(const QString& within)
{
    return TextsOf(Ask({{"do", "texts"}, {"within", Text(within)}}));
}

void OtherDevice::ScrollTo(const QString& name)
{
    Ask({{"do", "scroll to"}, {"what", Text(name)}});
}

QString OtherDevice::TopScreen()
{
    return Text(Ask({{"do", "top"}})["top"]);
}

void OtherDevice::Screenshot(const QString& name)
{
    Ask({{"do", "screenshot"}, {"what", Text(name)}});
}

// The device's side: the hidden test that the journey's process starts.

namespace {

/// Keeps each failure of the device's test, to be told with the next answer.
class Failures : public testing::EmptyTestEventListener {
public:
    // Listening to gtest also catches expectations that fail inside the Device methods without
    // throwing. An entry reads like "Device.cpp:12: message", with an empty file name if gtest has
    // none.
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            m_seen.push_back(std::string(result.file_name() ? result.file_name() : "") + ":"
                             + std::to_string(result.line_number()) + ": " + result.message());
    }

    // Hands over the failures joined by line breaks and empties the list, so that each one is told
    // with one answer only; nothing is returned if there were none.
    [[nodiscard]] std::optional<std::string> Take()
    {
        if (m_seen.empty())
            return std::nullopt;
        std::string all;
        for (const std::string& failure : std::exchange(m_seen, {}))
            all += (all.empty() ? "" : "\n") + failure;
        return all;
    }

private:
    std::vector<std::string> m_seen;
};

} // namespace

class OtherDeviceProcess : public Device {
protected:
    /// Acts on one command, and gives the answer's own members.
    json Serve(const json& command);

    json Screen()
    {
        json texts = json::array();
        for (const QString& text : TextsInView())
            texts.push_back(Text(text));
        return {{"top", Text(TopScreen())}, {"texts", texts}};
    }

    // Throws when the patience runs out, with the current screen in the message, so that the
    // journey's failure tells what was shown instead.
    Seconds TimeUntil(const std::function<bool()>& condition, Seconds patience)
    {
        const Seconds start = Clock::Time();
        if (!Eventually(condition, patience))
            throw std::runtime_error("waited in vain " + std::to_string(patience.count()) + " s; on top is "
                                     + Screen().dump());
        return Clock::Time() - start;
    }
};

// Results are returned from their own branch; verbs without one fall through to the empty object
// at the end. Failures leave as exceptions or gtest failures, and the caller adds "ok".
json OtherDeviceProcess::Serve(const json& command)
{
    const std::string verb = command["do"];
    // Read only when called, because some commands have no such member: "wait within" for a
    // picture comes without "what".
    const auto what = [&] { return Text(command["what"]); };
    const auto patience = [&] { return Seconds(command["patience"].get<double>()); };
    // Nothing to do but answer: "hello" proves that the device is up, and the loop in the test
    // ends itself after "quit".
    if (verb == "hello" || verb == "quit")
        return json::object();
    if (verb == "launch")
        LaunchApp();
    else if (verb == "register")
        LaunchAsNewPlayer(Text(command["name"]), Text(command["password"]));
    else if (verb == "log in")
        LaunchAsPlayer(Text(command["name"]), Text(command["password"]));
    else if (verb == "restart")
        RestartApp();
    else if (verb == "tap")
        Tap(what());
    else if (verb == "type")
        Type(what());
    else if (verb == "back")
        PressBack();
    else if (verb == "scroll to")
        Device::ScrollTo(what());
    else if (verb == "wait for")
        Device::Wait(patience());
    else if (verb == "play round")
        return {{"score", PlayRound(command["words"].get<int>())}};
    else if (verb == "focus") {
        Application::OnFocusChanged().Raise(command["front"].get<bool>());
        Step();
    } else if (verb == "reach") {
        const bool reached = Reaches(what(), patience());
        // Taken after the wait, so it shows the screen on which the wait ended. Not reaching the
        // screen is a result here, not an error.
        json answer = Screen();
        answer["reached"] = reached;
        return answer;
    } else if (verb == "wait") {
        // One verb serves both directions: with "seen" false, the wait ends as soon as Sees gives
        // false.
        const bool seen = command["seen"];
        const QString name = what();
        return {{"took", TimeUntil([&] { return Sees(name) == seen; }, patience()).count()}};
    } else if (verb == "wait within") {
        const QString within = Text(command["within"]);
        // A text has to match in full, while a picture needs only the end of its source:
        // "star.png" matches "images/star.png".
        const auto isThere = [&]() -> bool {
            if (!command.contains("picture"))
                return TextsInView(within).contains(what());
            const QString picture = Text(command["picture"]);
            return std::ranges::any_of(PicturesInView(within),
                                       [&](const QString& source) { return source.endsWith(picture); });
        };
        return {{"took", TimeUntil(isThere, patience()).count()}};
    } else if (verb == "sees")
        return {{"seen", Sees(what())}};
    else if (verb == "texts" && command.contains("within")) {
        // This branch has to stand before the plain "texts" one, which would answer with the texts
        // of the whole screen.
        json texts = json::array();
        for (const QString& text : TextsInView(Text(command["within"])))
            texts.push_back(Text(text));
        return {{"texts", texts}};
    } else if (verb == "texts" || verb == "top")
        return Screen();
    else if (verb == "screenshot")
        Screenshot(what());
    else
        throw std::invalid_argument("no such command: " + verb);
    return json::object();
}

TEST_F(OtherDeviceProcess, Serves)
{
    // In an ordinary run the variable is unset and the empty text parses to a discarded value, so
    // the test skips itself.
    const json settings = json::parse(qgetenv(OtherDevice::kSettingsVariable).toStdString(), nullptr, false);
    if (!settings.is_object())
        GTEST_SKIP() << "A journey starts this as its other device.";

    // The answers go where the test program's output went; everything else the program writes goes to its log.
    std::fflush(stdout);
    // The duplicate has to be taken before the next line points standard output at the log;
    // afterwards the journey's pipe could no longer be reached through it.
    FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // Append gives gtest ownership of the listener; the pointer is kept to take the failures out
    // after each command.
    auto* failures = new Failures;
    testing::UnitTest::GetInstance()->listeners().Append(failures);

    deviceSettings.dataDirectory = Text(settings["dataDirectory"]);
    deviceSettings.profile =
        settings["kind"] == "tablet" ? Platform::DeviceProfile::Tablet() : Platform::DeviceProfile::Phone();
    deviceSettings.profile.locale = Text(settings["locale"]);
    RestartRun();
    UseServer(Text(settings["environmentFile"]), Text(settings["apiRoot"]), Text(settings["storeKeyFile"]));

    // Also ends when the input closes, so the device does not linger if the journey's process is
    // gone.
    for (std::string line; std::getline(std::cin, line);) {
        const json command = json::parse(line);
        // The clock is only moved forward: a device at 12:00:05 jumps to a journey's 12:00:10, but
        // one already at 12:00:20 keeps its time.
        if (const QDateTime journeys = QDateTime::fromMSecsSinceEpoch(command["at"], Qt::UTC); Clock::Now() < journeys)
            Clock::SetVirtualNow(journeys);
        json answer;
        try {
            answer = Serve(command);
        } catch (const std::exception& error) {
            // Recorded as a gtest failure, so exceptions reach the journey by the same list as
            // failed expectations and also fail this test.
            ADD_FAILURE() << error.what();
        }
        // Replaces the whole answer: a result that came with a failed expectation is not passed
        // on.
        if (const auto failed = failures->Take())
            answer = {{"error", *failed}};
        answer["ok"] = !answer.contains("error");
        // dump writes no line breaks and escapes those inside the error text, so an answer with
        // several failures is still one line. Without the flush it would stay in the buffer while
        // the journey waits.
        std::fputs((answer.dump() + '\n').c_str(), answers);
        std::fflush(answers);
        if (command["do"] == "quit")
            break;
    }
    // Release takes ownership back from gtest, so the listener is deleted just once.
    delete testing::UnitTest::GetInstance()->listeners().Release(failures);
    std::fclose(answers);
}

} // namespace Testing
