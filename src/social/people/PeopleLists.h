#pragma once

#include "framework/navigation/VorlexViewController.h"
#include "gameserver/model/users/VorlexUser.h"
#include "social/people/PersonCells.h"

namespace Vorlex {

/// What the people lists share: the rows' places in their group, who has been invited, the question before an
/// invitation, and what a list shows while it loads or when it has nobody.
class PeopleLists {
public:
    PeopleLists() = delete;

    /// How much taller than its template the last row of a group is.
    static constexpr qreal kGroupEndExtra = 20;

    /// A list that is one group: its first row is its top, its last its bottom, an only row a group of one.
    static void PlaceInGroup(PersonCellBase& cell, int row, int count);
    [[nodiscard]] static qreal GroupedHeight(qreal templateHeight, int row, int count)
    {
        return templateHeight + (row == count - 1 ? kGroupEndExtra : 0);
    }

    /// Whether a game request to that person waits in the cached requests.
    [[nodiscard]] static bool IsInvited(qint64 userId);

    /// Asks whether to invite the person to a game, or with `question` to whatever it names, and calls `onConfirm`
    /// with their id when the player agrees. The id, not the row: the list may be rebuilt while the question is open.
    static void AskToInvite(Framewell::VorlexViewController& view, const Vantorra::VorlexUser& user,
                            Engine::Callback<qint64> onConfirm, const char* question = "Invite X to a game?");

    /// The spinner turns while the list loads; the empty state shows once it has loaded with nobody in it. Either
    /// may be null.
    static void ShowListState(QQuickItem* spinner, QQuickItem* emptyState, bool isLoading, bool isEmpty);
};

} // namespace Vorlex
