import QtQuick
import Vorlex.Ui
import Vorlex.Account

// A person's picture. Hand `userImage` to the controller that fills it, and `levelLabel` for their level.
Avatar {
    id: root

    readonly property ToggleUserImage userImage: toggle

    source: "Art/Avatars/default"

    ToggleUserImage { id: toggle; image: root.picture; largeImage: root.size > 100 }
}
