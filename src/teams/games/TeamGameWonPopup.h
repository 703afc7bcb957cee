#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/effects/ParticleBurst.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamGame.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// How a won bet is split between the player and the team.
struct TeamWinnings {
    int total = 0;
    int player = 0;
    int team = 0;

    /// The player always gets the stake back at least; for an odd total the odd chip goes to neither.
    [[nodiscard]] static TeamWinnings For(int bet, double odds);
};

/// The end of a team game: the victory, defeat or draw panel, and on a victory the split of the winnings and their
/// claim. The winnings of a game are claimed once on this device, however often the popup opens.
class TeamGameWonPopup : public Framewell::ScreenController, public Engine::Role<TeamGameWonPopup> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* winPopup MEMBER m_winPopup)
    Q_PROPERTY(QQuickItem* defeatPopup MEMBER m_defeatPopup)
    Q_PROPERTY(QQuickItem* drawPopup MEMBER m_drawPopup)
    Q_PROPERTY(QQuickItem* splittingWinningsText MEMBER m_splittingWinningsText)
    Q_PROPERTY(Engine::Label* claimedAmountText MEMBER m_claimedAmountText)
    Q_PROPERTY(QQuickItem* chipsAmountGained MEMBER m_chipsAmountGained)
    Q_PROPERTY(QQuickItem* particlesTarget MEMBER m_particlesTarget)
    Q_PROPERTY(Framewell::ParticleBurst* claimedParticles MEMBER m_claimedParticles)
    Q_PROPERTY(Framewell::ParticleBurst* chipParticlesUser MEMBER m_chipParticlesUser)
    Q_PROPERTY(Framewell::ParticleBurst* chipParticlesTeam MEMBER m_chipParticlesTeam)
    Q_PROPERTY(Vorlex::ToggleUserImage* userImage MEMBER m_userImage)
    Q_PROPERTY(Engine::Label* teamname MEMBER m_teamname)
    Q_PROPERTY(Engine::Picture* teamIcon MEMBER m_teamIcon)
    Q_PROPERTY(Engine::Label* teamEarningAmount MEMBER m_teamEarningAmount)
    Q_PROPERTY(Engine::Label* userEarningAmount MEMBER m_userEarningAmount)
    Q_PROPERTY(Engine::Label* totalEarningAmount MEMBER m_totalEarningAmount)
    Q_PROPERTY(Engine::Button* claimButton MEMBER m_claimButton)
    Q_PROPERTY(Engine::Label* claimButtonText MEMBER m_claimButtonText)
    Q_PROPERTY(Engine::Label* defeatText MEMBER m_defeatText)
    Q_PROPERTY(Engine::Label* drawText MEMBER m_drawText)

public:
    /// Where the device remembers that a game's winnings were claimed.
    static inline const QString kClaimedKey = "teamGameWinningsClaimed";

    static void OpenWin(const Vantorra::TeamGame& teamGame);
    static void OpenDefeat(const Vantorra::TeamGame& teamGame);
    static void OpenDraw(const Vantorra::TeamGame& teamGame);

    void SetWin(const Vantorra::TeamGame& teamGame);
    void SetDefeat(const Vantorra::TeamGame& teamGame);
    void SetDraw(const Vantorra::TeamGame& teamGame);

    [[nodiscard]] static bool IsClaimed(qint64 gameId);

    Q_INVOKABLE void ClaimPressed();
    Q_INVOKABLE void Close();

    int betAmount = 100;
    double odds = 1.4;

protected:
    void OnWillShow() override;
    void OnShown() override;

private:
    void SetGame(const Vantorra::TeamGame& teamGame, QQuickItem* panel);
    void Roll(Engine::Label* label, qint64 from, qint64 to, double seconds);
    void AnimateSplittingTeam();
    void AnimateSplittingUser();
    void SplittingFinished();
    void ClaimFinished();
    static void Play(Framewell::ParticleBurst* particles);

    QQuickItem* m_winPopup = nullptr;
    QQuickItem* m_defeatPopup = nullptr;
    QQuickItem* m_drawPopup = nullptr;
    QQuickItem* m_splittingWinningsText = nullptr;
    Engine::Label* m_claimedAmountText = nullptr;
    QQuickItem* m_chipsAmountGained = nullptr;
    QQuickItem* m_particlesTarget = nullptr;
    Framewell::ParticleBurst* m_claimedParticles = nullptr;
    Framewell::ParticleBurst* m_chipParticlesUser = nullptr;
    Framewell::ParticleBurst* m_chipParticlesTeam = nullptr;
    ToggleUserImage* m_userImage = nullptr;
    Engine::Label* m_teamname = nullptr;
    Engine::Picture* m_teamIcon = nullptr;
    Engine::Label* m_teamEarningAmount = nullptr;
    Engine::Label* m_userEarningAmount = nullptr;
    Engine::Label* m_totalEarningAmount = nullptr;
    Engine::Button* m_claimButton = nullptr;
    Engine::Label* m_claimButtonText = nullptr;
    Engine::Label* m_defeatText = nullptr;
    Engine::Label* m_drawText = nullptr;

    qint64 m_gameId = 0;
    bool m_won = false;
    int _userWinnings = 0;
};

} // namespace Vorlex
