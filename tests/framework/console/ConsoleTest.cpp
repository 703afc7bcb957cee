/*
 * Checks the console at two levels: ConsoleLog alone, as a bounded list of lines with a state, and
 * the window in a loaded scene, fed through Qt logging and through its own Log. The window is read
 * after a Step, so that a frame has passed since the message. TextsOf reduces a log to its texts
 * for comparison.
 */
#include "framework/console/ConsoleWindow.h"
#include "tests/support/SceneTest.h"

#include <QLoggingCategory>

#include <thread>

namespace Framewell {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Console = SceneTest;

QStringList TextsOf(const ConsoleLog& log)
{
    QStringList texts;
    for (const ConsoleLog::Line& line : log.Lines())
        texts.append(line.Log);
    return texts;
}

TEST(ConsoleLog, KeepsTheLatestLinesAndTheWorstState)
{
    ConsoleLog log;
    log.Resize(4);
    log.Add("1\n2\n3\n4\n5", "", LogType::Log);
    log.Add("6", "", LogType::Warning);
    EXPECT_THAT(TextsOf(log), ElementsAre("4", "5", "6"));
    EXPECT_EQ(log.State(), ConsoleLog::ConsoleState::Warning);

    log.Resize(9);
    log.Add("failed", "inner\nouter", LogType::Error);
    // A warning's call stack is left out, and the milder state does not replace Error.
    log.Add("careful", "unused", LogType::Warning);
    EXPECT_THAT(TextsOf(log), ElementsAre("failed", "Call stack:", "inner", "outer", "careful"));
    EXPECT_EQ(log.State(), ConsoleLog::ConsoleState::Error);
    EXPECT_THROW(log.Add("", "", LogType(5)), std::out_of_range);
}

TEST_F(Console, ShowsMessagesOfAnyThreadFollowsTheEndAndOpensForAnException)
{
    LoadScene("ConsoleView {}", {"Vorlex.Ui"});
    std::thread([] {
        const QLoggingCategory category(Debug::kCategory);
        for (int line = 1; line <= 100; ++line)
            qCWarning(category, "line %d", line);
    }).join();
    Step();
    EXPECT_TRUE(Sees("line 100"));
    EXPECT_FALSE(Sees("line 1"));
    EXPECT_EQ(logLines.size(), 100) << "The log still reaches its earlier reader";

    Tap("CLOSE");
    ConsoleWindow::Instance()->Log("minor", "", LogType::Error);
    Step();
    EXPECT_TRUE(Sees("CONSOLE"));
    ConsoleWindow::Instance()->Log("major", "here", LogType::Exception);
    Step();
    EXPECT_TRUE(Sees("major"));
    Screenshot("console");
}

} // namespace
} // namespace Framewell
