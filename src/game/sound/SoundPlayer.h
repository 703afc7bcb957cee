#pragma once

#include "platform/engine/Role.h"
#include "platform/engine/scene/Behaviour.h"

#include <QHash>

namespace Vorlex {

/// The game's sound effects by role: `SoundPlayer::Get().PlayStartSound()`.
class SoundPlayer : public Engine::Behaviour, public Engine::Role<SoundPlayer> {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayStartSound() { Play("start"); }
    void PlayEndSound() { Play("end"); }
    void PlayErrorSound() { Play("error"); }
    void PlayRepeatSound() { Play("repeat"); }
    void PlayTickSound1() { Play("tick1"); }
    void PlayTickSound2() { Play("tick2"); }
    void PlayTileHitSound() { Play("tileHit"); }
    void PlayLevelUpSound() { Play("levelUp"); }

    /// The clicks rise with the number of letters traced before, up to the seventh.
    void PlayClickSound(int clickNumber);

    /// There are the grades 1 to 3; any other plays nothing.
    void PlayCorrectSound(int correctNumber) { Play("correct" + QString::number(correctNumber)); }

    /// Neither stores the setting.
    void Mute();
    void UnMute();

protected:
    void Awake() override;

private:
    void Play(const QString& name);

    QHash<QString, int> m_audioIds;
};

} // namespace Vorlex
