/*
 * Shows an emoji's frames and steps through them with a routine. Setting an emoji or sprites and
 * resuming play all lead to StartPlayback, which replaces the running loop. Pausing just clears a
 * flag that the loop reads when it next wakes.
 */
#include "framework/emoji/EmojiImage.h"

#include "platform/engine/Dice.h"

namespace Framewell {

void EmojiImage::SetEmoji(const Emoji* emoji)
{
    m_emoji = emoji;
    SetSprites(emoji ? emoji->sprites : QList<QImage>());
    setVisible(emoji != nullptr);
}

void EmojiImage::SetSprites(const QList<QImage>& sprites)
{
    m_sprites = sprites;
    // Brings a frame number that the new sprites do not have back to 0, before StartPlayback uses
    // it as an index.
    SetCurFrame(m_curFrame);
    StartPlayback();
}

void EmojiImage::SetPlaying(bool isPlaying)
{
    m_isPlaying = isPlaying;
    if (isPlaying)
        StartPlayback();
}

void EmojiImage::GotoAndStop(int frame)
{
    if (frame < 0 || frame >= m_sprites.size())
        return;
    m_isPlaying = false;
    m_curFrame = frame;
    SetImage(m_sprites[frame]);
}

void EmojiImage::AddClickListener(Engine::Callback<EmojiImage&> listener)
{
    if (!listener)
        return;
    // Replaces the owner's earlier listener, so that one tap does not call it twice.
    RemoveClickListener(listener.Owner());
    m_listeners.append(std::move(listener));
    setAcceptedMouseButtons(Qt::LeftButton);
}

void EmojiImage::RemoveClickListener(const QObject* owner)
{
    m_listeners.removeIf([owner](const auto& listener) { return listener.Owner() == owner; });
}

void EmojiImage::StartPlayback()
{
    // Two loops at once would advance the same frame number twice as fast.
    m_loop.Stop();
    if (m_sprites.isEmpty())
        return;
    if (synchroPlay)
        m_curFrame = Engine::Dice::Get().bounded(int(m_sprites.size()));
    SetImage(m_sprites[m_curFrame]);
    if (m_sprites.size() > 1)
        m_loop = Engine::Routine::Start(LoopFrames(), this);
}

Engine::Routine EmojiImage::LoopFrames()
{
    while (autoPlay && m_isPlaying) {
        // SetCurFrame wraps around: with three frames, 2 + 1 is out of range and becomes 0.
        SetCurFrame(m_curFrame + 1);
        SetImage(m_sprites[m_curFrame]);
        co_await Engine::Seconds(1.0 / framesPerSecond);
    }
}

void EmojiImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!contains(event->position()))
        return;
    // Goes through a copy, because a listener may add or remove listeners while it runs.
    for (const auto& listener : QList(m_listeners))
        listener(*this);
}

} // namespace Framewell
