/*
 * Loads the clips into the shared sound pool in Awake and later plays them by name through the ids
 * kept from loading. Muting acts on the whole pool.
 */
#include "game/sound/SoundPlayer.h"

#include "connector/environment/FilePersistantManager.h"
#include "platform/native/SoundPool.h"

#include <array>

namespace Vorlex {

using Platform::SoundPool;

namespace {

constexpr std::array kAudioClips{"start",    "end",    "error",  "repeat", "correct1", "correct2",
                                 "correct3", "click1", "click2", "click3", "click4",   "click5",
                                 "click6",   "click7", "tick1",  "tick2",  "tileHit",  "levelUp"};
constexpr int kClickCount = 7;

} // namespace

void SoundPlayer::Awake()
{
    for (const QString name : kAudioClips)
        m_audioIds.insert(name, SoundPool::Get().Load("Resources/Sounds/" + name + ".mp3"));
    if (!TessaroConnector::FilePersistantManager::IsSoundOn())
        Mute();
}

void SoundPlayer::PlayClickSound(int clickNumber)
{
    // Counts from 0 while the clips count from 1: 0 plays click1 and 6 plays click7. Anything
    // outside 0 to 6, such as 9 or -1, also plays click7.
    const bool hasOwnClick = clickNumber >= 0 && clickNumber < kClickCount;
    Play("click" + QString::number(hasOwnClick ? clickNumber + 1 : kClickCount));
}

void SoundPlayer::Mute()
{
    SoundPool::Get().SetMuted(true);
}

void SoundPlayer::UnMute()
{
    SoundPool::Get().SetMuted(false);
}

void SoundPlayer::Play(const QString& name)
{
    // A name without a clip, such as correct4, is passed over silently.
    if (const auto id = m_audioIds.constFind(name); id != m_audioIds.cend())
        SoundPool::Get().Play(*id);
}

} // namespace Vorlex
