#pragma once

#include "platform/engine/Role.h"

#include <QString>

namespace Platform {

/// The device's player of short sounds, several at a time.
class SoundPool : public Engine::Role<SoundPool> {
public:
    /// Begins to load a resource and gives its id. Until it is loaded, and if it cannot be, it plays as silence.
    [[nodiscard]] virtual int Load(const QString& path) = 0;
    virtual void Play(int soundId) = 0;

    /// While muted, every request to play is dropped.
    virtual void SetMuted(bool isMuted) = 0;
};

} // namespace Platform
