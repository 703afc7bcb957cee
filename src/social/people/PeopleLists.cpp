/*
 * Gives the people lists their shared steps: the background for a row's place, the check for a
 * waiting request, the invitation question and the switching of spinner and empty state. It keeps
 * no state of its own; the lists pass in what is needed, and requests come from the game cache.
 */
#include "social/people/PeopleLists.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using Framewell::Localize;

void PeopleLists::PlaceInGroup(PersonCellBase& cell, int row, int count)
{
    // The single row is tested first, since it is also row 0 and would get the top background.
    if (count == 1)
        cell.SetAsSingle();
    else if (row == 0)
        cell.SetAsTop();
    else if (row == count - 1)
        cell.SetAsBottom();
    else
        cell.SetAsNormal();
}

bool PeopleLists::IsInvited(qint64 userId)
{
    return std::ranges::any_of(Vantorra::GameMethods::GetAllGameListsFromCache().Requests, [userId](const auto& game) {
        const auto opponent = game ? game->Opponent() : nullptr;
        return opponent && opponent->userId == userId;
    });
}

void PeopleLists::AskToInvite(Framewell::VorlexViewController& view, const Vantorra::VorlexUser& user,
                              Engine::Callback<qint64> onConfirm, const char* question)
{
    Framewell::MessageChoiceAlertData alert(Localize(question, user.usernameStripped().value_or("")), {},
                                            Localize("Invite"), Localize("Cancel"));
    // The id is copied because the handler runs later, when the user may be gone.
    const qint64 userId = user.userId;
    alert.OnConfirm = Engine::Callback<>::Unowned([onConfirm, userId] { onConfirm(userId); });
    view.ShowPopup(alert);
}

void PeopleLists::ShowListState(QQuickItem* spinner, QQuickItem* emptyState, bool isLoading, bool isEmpty)
{
    if (spinner)
        Engine::SetActive(spinner, isLoading);
    if (emptyState)
        Engine::SetActive(emptyState, !isLoading && isEmpty);
}

} // namespace Vorlex
