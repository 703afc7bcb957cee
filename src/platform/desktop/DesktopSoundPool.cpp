#include "platform/desktop/DesktopSoundPool.h"

#include "platform/engine/Resources.h"

#include <QtGlobal>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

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

/// The sound library's own error lines say only that there is no sound card, eight times over, and read like a failure.
void QuietSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                            const char* /*format*/, ...)
{
}

/// SDL reaches the system's sound library only at run time, so its error lines are silenced through the same door.
void SilenceSoundLibrary()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr)
        library = dlopen("libasound.so.2", RTLD_LAZY);
    if (library == nullptr)
        return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(QuietSoundLibraryError);
    // The library stays loaded for SDL, which opens it again.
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
    SilenceSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (!m_isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_isOpen)
        Mix_AllocateChannels(kChannels);
    else
        qInfo("There is no sound device, so the game plays without sound.");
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
