#pragma once

#include "game/record/GameResultData.h"
#include "game/round/GameController.h"
#include "gameserver/model/configuration/GameFeature.h"
#include "platform/native/SoundPool.h"
#include "tests/journeys/Journey.h"

namespace Testing {

/// Notes the names of the sounds instead of playing them.
class HeardSounds : public Platform::SoundPool {
public:
    int Load(const QString& path) override;
    void Play(int soundId) override;
    void SetMuted(bool isMuted) override { m_isMuted = isMuted; }

    /// Those since the last call, separated by blanks.
    [[nodiscard]] QString Take() { return std::exchange(m_played, {}).join(' '); }

private:
    QStringList m_loaded;
    QStringList m_played;
    bool m_isMuted = false;
};

/// The app with a round that a test opens by itself. The server's board is:
///
///     W O R D
///     C A S E     2L on W, 2W on S, 3L on Z, 3W on B
///     M G I Z
///     T E B P
class RoundTest : public Journey {
protected:
    using GameMode = Vorlex::GameController::GameMode;
    using Path = std::vector<int>;

    static inline const Path kWord{0, 1, 2, 3};
    static inline const Path kRed{2, 7, 3};
    static inline const Path kCase{4, 5, 6, 7};
    static inline const Path kOr{1, 2};
    static inline const Path kWorsed{0, 1, 2, 6, 7, 3};

    /// Launches the app and lets it come to rest.
    void Launch();

    /// Waits until every request that can be sent has been answered.
    void Settle();

    /// Waits for one of the backend's sample players to take up the request.
    [[nodiscard]] std::shared_ptr<Vantorra::Game> StartRandomGame();

    [[nodiscard]] static std::shared_ptr<Vantorra::Game> ServerGame();
    void OpenRound(GameMode mode, std::shared_ptr<Vantorra::Game> game = ServerGame());

    /// Also waits for the first tick.
    void StartRound(GameMode mode, std::shared_ptr<Vantorra::Game> game = ServerGame());

    [[nodiscard]] static Vorlex::GameResultData& Record() { return *Vorlex::GameResultData::Instance(); }
    [[nodiscard]] Vorlex::BoardController& BoardOnScreen();
    [[nodiscard]] QString TextOf(const QString& objectName) { return Find<Engine::Label>(objectName)->Text(); }

    HeardSounds sounds;

private:
    bool m_isLaunched = false;
};

} // namespace Testing
