#pragma once

#include "framework/navigation/VorlexViewController.h"
#include "platform/engine/Event.h"

namespace Vantorra {
struct Game;
}

namespace Vorlex {

/// Offers the received invitations to games and teams, one popup at a time, while its screen is on top.
class InvitationOffers : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowGameInvitePopup(std::vector<std::shared_ptr<Vantorra::Game>> invites);

    Engine::Event<> OnTeamJoined;

private:
    void OfferGame(const Vantorra::Game& invite);
    void OfferTeam(const Vantorra::Game& invite);
    void Ask(Framewell::MessageChoiceAlertData question, void (InvitationOffers::*answer)(bool));

    void InviteToGamePopupDelegate(bool confirm);
    void InviteToTeamPopupDelegate(bool confirm);
    void InvitesPopupHidden();
    void JoinTeamDone(bool hasFailed);

    [[nodiscard]] Framewell::VorlexViewController* View() const;

    /// The first is the one on offer.
    std::vector<std::shared_ptr<Vantorra::Game>> m_processedGameInvites;
    bool _showingInvitePopup = false;
};

} // namespace Vorlex
