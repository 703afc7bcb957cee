import QtQuick
import Vorlex.Social

// An offer popup's cell: the game's friends to invite into the team.
InviteOfferCell {
    id: root

    onInvited: cell.Invite()

    VorlexInviteFriendsCellScript { id: cell; icon: root.iconPicture; description1: root.firstLine; description2: root.secondLine }
}
