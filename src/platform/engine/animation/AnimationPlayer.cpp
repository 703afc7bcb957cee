/*
 * Advances the current clip by the frame's time and samples it, then hands over to a queued clip
 * at its end. The playing position lives in the clip itself, and Update, the blend and the
 * handover share the current and queued pointers.
 */
#include "platform/engine/animation/AnimationPlayer.h"

#include <algorithm>
#include <utility>

namespace Engine {

Clip* AnimationPlayer::Find(const QString& name) const
{
    const auto found = std::ranges::find(m_clips, name, &Clip::name);
    return found == m_clips.end() ? nullptr : *found;
}

void AnimationPlayer::Play(Clip* clip, Seconds startTime)
{
    Stop();
    m_current = clip;
    clip->time = startTime;
    clip->Sample();
}

void AnimationPlayer::Play(const QString& name)
{
    if (Clip* clip = Find(name))
        Play(clip);
    else
        qWarning("There is no clip named \"%s\"", qPrintable(name));
}

void AnimationPlayer::PlayQueued(Clip* clip, Seconds fade)
{
    if (!m_current) {
        Play(clip);
        return;
    }
    // This replaces a clip queued earlier. Behind a looping clip it waits until Stop or Play drops
    // it, since Update returns before the handover.
    m_queued = clip;
    m_queued->time = Seconds::zero();
    m_fade = fade;
}

void AnimationPlayer::Stop()
{
    m_current = nullptr;
    m_queued = nullptr;
}

void AnimationPlayer::OnEnable()
{
    if (m_playOnEnable)
        Play(m_playOnEnable);
}

void AnimationPlayer::Update()
{
    if (!m_current)
        return;
    m_current->time += Clock::DeltaTime() * m_current->speed;
    // Sampling comes before the end check, so a clip that overran still leaves its last values in
    // place.
    m_current->Sample();
    if (m_current->loops)
        return;

    const Seconds remaining = m_current->Length() - m_current->time;
    BlendInQueued(remaining);
    // The queued clip keeps the time it gained while blending, so it goes on without a jump.
    if (remaining < kRoundingSlack)
        m_current = std::exchange(m_queued, nullptr);
}

void AnimationPlayer::BlendInQueued(Seconds remaining)
{
    if (!m_queued || m_fade <= Seconds::zero() || remaining >= m_fade)
        return;
    m_queued->time += Clock::DeltaTime() * m_queued->speed;
    // With a fade of 0.4 s and 0.1 s remaining the weight is 0.75; past the end, where the
    // remainder is negative, it stays at 1.
    m_queued->Sample(std::min(1.0, 1 - remaining / m_fade));
}

} // namespace Engine
