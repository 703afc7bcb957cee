#pragma once

#include "platform/native/SoundPool.h"

#include <QThreadPool>

#include <map>
#include <memory>
#include <mutex>

struct Mix_Chunk;

namespace Platform {

/// Plays through SDL2_mixer, and is silent without a sound device. Opening the device and decoding happen on a worker,
/// from the first Load on, so that neither holds up a frame.
class DesktopSoundPool : public SoundPool {
public:
    DesktopSoundPool();
    ~DesktopSoundPool() override;

    int Load(const QString& path) override;
    void Play(int soundId) override;
    void SetMuted(bool isMuted) override { m_isMuted = isMuted; }

    /// Blocks until every Load so far has succeeded or failed.
    void WaitUntilLoaded() { m_loader.waitForDone(); }
    [[nodiscard]] int PlayingCount();

private:
    using Sound = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void OpenDevice();
    void Decode(int soundId, const QString& file);

    int m_lastId = 0;
    bool m_isMuted = false;

    QThreadPool m_loader;
    bool m_isOpen = false; ///< The worker's.
    std::mutex m_soundsLock;
    std::map<int, Sound> m_sounds;
};

} // namespace Platform
