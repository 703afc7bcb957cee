import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Game

Pager {
    id: root

    component Art: Picture { anchors.centerIn: parent; width: 320; height: 320 }

    anchors.fill: parent

    ViewLocalizer {}
    ExplainerPage { pager: root; title: "INTRO_LEVELS_TITLE"; text: "INTRO_LEVELS_TEXT"; Art { source: "Art/Icons/level_star" } }
    ExplainerPage { pager: root; title: "INTRO_UNLOCK_TITLE"; text: "INTRO_UNLOCK_TEXT"; Art { source: "Art/Features/tournament" } }
    ExplainerPage { pager: root; title: "INTRO_INK_TITLE"; text: "INTRO_INK_TEXT"; Art { source: "Art/Icons/ink" } }
    ExplainerPage { pager: root; title: "INTRO_BOTTLE_TITLE"; text: "INTRO_BOTTLE_TEXT"; Art { source: "Art/Features/bottle_1" } }
    ExplainerPage { pager: root; title: "INTRO_COINS_TITLE"; text: "INTRO_COINS_TEXT"; Art { source: "Art/Icons/coin" } }
    ExplainerPage { pager: root; title: "INTRO_CHIPS_TITLE"; text: "INTRO_CHIPS_TEXT"; Art { source: "Art/Icons/chip" } }
}
