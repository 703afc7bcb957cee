/*
 * Declares the screen that shows a finished tournament's prize. QML supplies the controls and the
 * picture sources through the MEMBER properties; the overrides fill them on the way in and clear
 * the strip on the way out. The claim is the one action that QML calls directly.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/tournaments/Tournament.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "teams/tournament/TournamentTableViewController.h"

namespace Vorlex {

class ToggleUserImage;

/// The reward of a finished tournament: the player's final place, the prize by place, the week's leaderboard and the
/// claim, which counts once per tournament on the device.
class TournamentRewardController : public Framewell::ScreenController, public Engine::Role<TournamentRewardController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* levelIndicator MEMBER m_levelIndicator)
    Q_PROPERTY(Engine::Label* placeDaily MEMBER m_placeDaily)
    Q_PROPERTY(Engine::Label* totalPlayers MEMBER m_totalPlayers)
    Q_PROPERTY(Engine::Button* claimButton MEMBER m_claimButton)
    Q_PROPERTY(Engine::Label* claimAmount MEMBER m_claimAmount)
    Q_PROPERTY(Engine::Picture* coinPack MEMBER m_coinPack)
    Q_PROPERTY(Engine::Picture* throphy MEMBER m_throphy)
    Q_PROPERTY(Vorlex::TournamentTableViewController* tableViewController MEMBER m_tableViewController)
    Q_PROPERTY(QString coin_pack_1 MEMBER m_coinPack1)
    Q_PROPERTY(QString coin_pack_2 MEMBER m_coinPack2)
    Q_PROPERTY(QString coin_pack_3 MEMBER m_coinPack3)
    Q_PROPERTY(QString coin_pack_4 MEMBER m_coinPack4)
    Q_PROPERTY(QString trophy_gold MEMBER m_trophyGold)
    Q_PROPERTY(QString trophy_silver MEMBER m_trophySilver)
    Q_PROPERTY(QString trophy_bronze MEMBER m_trophyBronze)

public:
    static void Open() { Get().PushScreen(); }

    // Called from QML by name, so a rename has to be made there too. It closes the screen itself
    // once the claim is done.
    Q_INVOKABLE void ClaimTournamentPrice();

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void SetLabels();
    // Expects the place counted from 0, the winner's being 0, unlike the number on the label,
    // which is one higher.
    void SetPrizePicture(int placement);

    // Assigned by QML and null until then. The methods use these pointers without testing them, so
    // the QML must set each one before the screen is shown.
    ToggleUserImage* m_avatar = nullptr;
    Engine::Label* m_username = nullptr;
    Engine::Label* m_levelIndicator = nullptr;
    Engine::Label* m_placeDaily = nullptr;
    Engine::Label* m_totalPlayers = nullptr;
    Engine::Button* m_claimButton = nullptr;
    Engine::Label* m_claimAmount = nullptr;
    Engine::Picture* m_coinPack = nullptr;
    Engine::Picture* m_throphy = nullptr;
    TournamentTableViewController* m_tableViewController = nullptr;
    // Picture sources, also set by QML. The higher the number the better the place: pile 4
    // accompanies the trophies of the first three, and pile 1 goes to everyone from the 17th place
    // on.
    QString m_coinPack1;
    QString m_coinPack2;
    QString m_coinPack3;
    QString m_coinPack4;
    QString m_trophyGold;
    QString m_trophySilver;
    QString m_trophyBronze;
};

} // namespace Vorlex
