import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Game

Pager {
    id: root

    anchors.fill: parent

    ViewLocalizer {}
    ExplainerPage {
        pager: root
        title: "HOWTO_WELCOME_TITLE"
        text: "HOWTO_WELCOME_TEXT"

        SampleTiles { letters: HowToPlaySamples.boardLetters() }
    }
    ExplainerPage {
        pager: root
        title: "HOWTO_TRACE_TITLE"
        text: "HOWTO_TRACE_TEXT"

        SampleTiles { letters: HowToPlaySamples.boardLetters(); path: HowToPlaySamples.tracedPath() }
    }
    ExplainerPage {
        pager: root
        title: "HOWTO_BONUS_TITLE"
        text: "HOWTO_BONUS_TEXT"

        SampleTiles { letters: HowToPlaySamples.bonusWord(); columns: 2; pitch: 150; bonuses: ({ 0: "TILE_DOUBLE_LETTER", 1: "TILE_TRIPLE_LETTER", 2: "TILE_DOUBLE_WORD", 3: "TILE_TRIPLE_WORD" }) }
    }
    ExplainerPage {
        pager: root
        title: "HOWTO_MATCH_TITLE"
        text: "HOWTO_MATCH_TEXT"

        Avatar { x: -220; y: -210; size: 180; source: "Art/Avatars/avatar_set_10_0" }
        Avatar { x: 40; y: -210; size: 180; source: "Art/Avatars/avatar_set_00_2" }
        Column {
            x: -220
            y: 30
            spacing: 2 * Theme.margin - Theme.gap

            ProgressBar { width: 440; fillAmount: 0.58; color: Theme.highlight; trackColor: Theme.second }
            ProgressBar { width: 440; fillAmount: 0.42; color: Theme.highlight; trackColor: Theme.second }
            ProgressBar { width: 440; fillAmount: 0.66; color: Theme.highlight; trackColor: Theme.second }
        }
    }
    ExplainerPage {
        pager: root
        title: "HOWTO_REMEMBER_TITLE"
        text: "HOWTO_REMEMBER_TEXT"

        Picture { anchors.centerIn: parent; width: 360; height: 360; source: "Art/Divisions/trophy_4" }
    }
}
