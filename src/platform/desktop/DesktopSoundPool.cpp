#include "platform/desktop/DesktopSoundPool.h"

#include "platform/engine/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;

/// About 12 ms, so that a click comes with its tile.
constexpr int kBufferSamples = 512;

/// The clicks of a fast trace ring on together.
constexpr int kChannels = 16;
constexpr int kAnyFreeChannel = -1;

/// SDL frees what it keeps per thread only on threads of its own making.
auto SdlTask(auto work)
{
    return [work] {
        work();
        SDL_TLSCleanup();
    };
}

} // namespace

DesktopSoundPool::DesktopSoundPool()
{
    // One worker keeps the tasks in order.
    m_loader.setMaxThreadCount(1);
}

DesktopSoundPool::~DesktopSoundPool()
{
    m_loader.clear();
    m_loader.waitForDone();
    if (!m_isOpen)
        return;
    m_sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int DesktopSoundPool::Load(const QString& path)
{
    const int soundId = ++m_lastId;
    if (soundId == 1)
        m_loader.start(SdlTask([this] { OpenDevice(); }));
    if (const auto file = Engine::Resources::Get().Locate(path))
        m_loader.start(SdlTask([this, soundId, file] { Decode(soundId, *file); }));
    return soundId;
}

void DesktopSoundPool::Play(int soundId)
{
    const std::scoped_lock lock(m_soundsLock);
    if (const auto sound = m_sounds.find(soundId); !m_isMuted && sound != m_sounds.end())
        Mix_PlayChannel(kAnyFreeChannel, sound->second.get(), 0);
}

int DesktopSoundPool::PlayingCount()
{
    const std::scoped_lock lock(m_soundsLock);
    return m_sounds.empty() ? 0 : Mix_Playing(kAnyFreeChannel);
}

void DesktopSoundPool::OpenDevice()
{
    // SDL would otherwise swallow Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    m_isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (m_isOpen)
        Mix_AllocateChannels(kChannels);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopSoundPool::Decode(int soundId, const QString& file)
{
    Sound sound(m_isOpen ? Mix_LoadWAV(qUtf8Printable(file)) : nullptr, Mix_FreeChunk);
    if (!sound)
        return;
    const std::scoped_lock lock(m_soundsLock);
    m_sounds.emplace(soundId, std::move(sound));
}

} // namespace Platform
