/*
 * Runs the server as a process of its own to check exit codes, the text on standard error and data
 * that must outlive a kill. Launch spawns it, Answers waits until it responds, and End signals it
 * and collects its exit code. The fixture's backend uses the same port, so a test stops it first
 * unless the clash is what it wants.
 */
#include "tests/backend/BackendTest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

namespace Backend {
namespace {

/// Runs the real `vorlex-backend` on the test backend's port and data.
class Program : public BackendTest {
protected:
    // A failed ASSERT leaves a test early with the process still running; it is killed here,
    // before the base class destroys the backend.
    ~Program() override
    {
        if (m_process != 0)
            End(SIGKILL);
    }

    void Launch(const std::string& clockOffset = "0")
    {
        std::string program = backend.Settings().resourceDirectory.parent_path() / "bin" / "vorlex-backend";
        std::vector<std::string> arguments{program,
                                           "--environment",
                                           backend.EnvironmentFile(),
                                           "--data-dir",
                                           backend.Settings().dataDirectory,
                                           "--clock-offset",
                                           clockOffset};
        // The extra element stays null and ends the list, as posix_spawn requires; the others
        // point into arguments.
        std::vector<char*> argv(arguments.size() + 1);
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Each launch truncates the file, so Errors() holds the output of the latest one only.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(posix_spawn(&m_process, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    bool Answers()
    {
        // 3000 attempts with pauses of 10 ms allow about 30 seconds for the start.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            try {
                return ann.Get("push/any").status == HttpStatus::Ok;
            } catch (const std::system_error&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        return false;
    }

    /// Signal 0 only waits. Returns the exit code, or -1 for a process that was killed.
    int End(int signal)
    {
        int status = 0;
        // The exchange clears m_process, so the destructor does not signal a process already
        // waited for.
        if (m_process == 0 || kill(m_process, signal) != 0 || waitpid(std::exchange(m_process, 0), &status, 0) < 0)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[nodiscard]] std::string Errors() const { return Contents(m_errors); }

private:
    const std::filesystem::path m_errors = backend.Settings().dataDirectory / "errors.txt";
    pid_t m_process = 0;
};

TEST_F(Program, WhatItHasAnsweredSurvivesBeingKilled)
{
    backend.Stop();
    Launch();
    ASSERT_TRUE(Answers());
    const GameId game = StartGame();
    Play(ann, Requests::Round(game, 0, 123));
    End(SIGKILL);

    // 86400 seconds put the clock one day ahead, which the timestamp below must show.
    Launch("86400");
    ASSERT_TRUE(Answers());
    EXPECT_EQ(Read(bob, game)["player1Score"], 123);
    EXPECT_GE(ann.Call("game/tembit/settings")["timestamp"], ToMillis(backend.Now() + std::chrono::days(1)));
    EXPECT_EQ(End(SIGTERM), 0);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Program, ATakenPortOrADamagedDatabaseGivesOneLine)
{
    // The fixture's backend still holds the port, so this process must give up by itself.
    Launch();
    EXPECT_EQ(End(0), 1);
    EXPECT_THAT(Errors(), testing::MatchesRegex("vorlex-backend: cannot listen on port [0-9]+: [^\n]*\n"));

    backend.Stop();
    std::ofstream(backend.Settings().dataDirectory / "backend.sqlite") << std::string(8192, 'x');
    Launch();
    EXPECT_EQ(End(0), 1);
    EXPECT_THAT(Errors(), testing::MatchesRegex("vorlex-backend: cannot use the database [^\n]*\n"));
}

} // namespace
} // namespace Backend
