import QtQuick
import Vorlex.Social

// An offer popup's cell: an invitation into the team, shared through another app.
InviteOfferCell {
    id: root

    onInvited: cell.Invite()

    InviteFriendToVorlexCellScript { id: cell; icon: root.iconPicture; description1: root.firstLine; description2: root.secondLine }
}
