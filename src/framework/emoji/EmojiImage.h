#pragma once

#include "framework/emoji/Emoji.h"
#include "platform/engine/Callback.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/time/Routine.h"

namespace Framewell {

/// The picture of one emoji in a text. One with several frames plays them in a loop.
class EmojiImage : public Engine::Picture {
public:
    [[nodiscard]] const Emoji* GetEmoji() const { return m_emoji; }

    /// Null hides the image.
    void SetEmoji(const Emoji* emoji);
    void SetSprites(const QList<QImage>& sprites);

    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }
    void SetPlaying(bool isPlaying);

    [[nodiscard]] int CurFrame() const { return m_curFrame; }
    void SetCurFrame(int frame) { m_curFrame = frame > 0 && frame < m_sprites.size() ? frame : 0; }

    /// Does nothing for a frame that there is not.
    void GotoAndStop(int frame);

    /// One listener for each owner. An image without any leaves taps to what lies beneath it.
    void AddClickListener(Engine::Callback<EmojiImage&> listener);
    void RemoveClickListener(const QObject* owner);
    void RemoveAllClickListeners() { m_listeners.clear(); }

    float framesPerSecond = 10;
    bool synchroPlay = false; ///< Starts at a random frame.
    bool autoPlay = true;

private:
    void StartPlayback();
    Engine::Routine LoopFrames();
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(!m_listeners.isEmpty()); }
    void mouseReleaseEvent(QMouseEvent* event) override;

    const Emoji* m_emoji = nullptr;
    QList<QImage> m_sprites;
    int m_curFrame = 0;
    bool m_isPlaying = true;
    Engine::RoutineHandle m_loop;
    QList<Engine::Callback<EmojiImage&>> m_listeners;
};

} // namespace Framewell
