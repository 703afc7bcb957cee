/*
 * Checks how many sounds the desktop pool reports as playing: plays overlap, while a missing file,
 * a muted pool or an absent audio device adds nothing. Loading goes on in the background, so
 * WaitUntilLoaded comes before the first Play.
 */
#include "platform/desktop/DesktopSoundPool.h"

#include "tests/support/EngineTest.h"

#include <QScopeGuard>

namespace Platform {
namespace {

constexpr auto kSound = "Resources/Sounds/levelUp.mp3";

using DesktopSoundPoolTest = Testing::EngineTest;

TEST_F(DesktopSoundPoolTest, SoundsOverlapUnlessMutedOrMissing)
{
    DesktopSoundPool& pool = Desktop().sounds;
    const int sound = pool.Load(kSound);
    const int missing = pool.Load("Resources/Sounds/none.mp3");
    pool.WaitUntilLoaded();

    pool.Play(missing);
    pool.SetMuted(true);
    pool.Play(sound);
    EXPECT_EQ(pool.PlayingCount(), 0);

    pool.SetMuted(false);
    // Twelve plays of one sound have to count as twelve, not restart a single one.
    for (int count = 0; count < 12; ++count)
        pool.Play(sound);
    EXPECT_EQ(pool.PlayingCount(), 12);
}

TEST_F(DesktopSoundPoolTest, IsSilentWithoutADevice)
{
    // The capture reads the old driver before the next line replaces it, and the guard puts it
    // back however the test ends.
    const QScopeGuard restore([driver = qgetenv("SDL_AUDIODRIVER")] { qputenv("SDL_AUDIODRIVER", driver); });
    qputenv("SDL_AUDIODRIVER", "absent");
    DesktopSoundPool& pool = Desktop().sounds;
    const int sound = pool.Load(kSound);
    pool.WaitUntilLoaded();
    pool.Play(sound);
    EXPECT_EQ(pool.PlayingCount(), 0);
}

} // namespace
} // namespace Platform
