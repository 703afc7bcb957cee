import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// Eight pages about team play.
AppScreen {
    objectName: "TeamStaticTutorialView"
    title: "TEAM_SETTINGS_TUTORIAL"

    TeamStaticTutorialViewController { indicatorController: dots.controller; snapper: pager.snapper; nextButtonController: next.controller }

    Pager {
        id: pager
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: dots.top }

        TeamTutorialPage { pager: pager; icon: "groups"; title: "TEAM_TUTORIAL_TITLE_1"; text: "TEAM_TUTORIAL_TEXT_1" }
        TeamTutorialPage { pager: pager; icon: "person_add"; title: "TEAM_TUTORIAL_TITLE_2"; text: "TEAM_TUTORIAL_TEXT_2" }
        TeamTutorialPage { pager: pager; icon: "toll"; title: "TEAM_TUTORIAL_TITLE_3"; text: "TEAM_TUTORIAL_TEXT_3" }
        TeamTutorialPage { pager: pager; icon: "style"; title: "TEAM_TUTORIAL_TITLE_4"; text: "TEAM_TUTORIAL_TEXT_4" }
        TeamTutorialPage { pager: pager; icon: "looks_3"; title: "TEAM_TUTORIAL_TITLE_5"; text: "TEAM_TUTORIAL_TEXT_5" }
        TeamTutorialPage { pager: pager; icon: "volunteer_activism"; title: "TEAM_TUTORIAL_TITLE_6"; text: "TEAM_TUTORIAL_TEXT_6" }
        TeamTutorialPage { pager: pager; icon: "leaderboard"; title: "TEAM_TUTORIAL_TITLE_7"; text: "TEAM_TUTORIAL_TEXT_7" }
        TeamTutorialPage { pager: pager; icon: "emoji_events"; title: "TEAM_TUTORIAL_TITLE_8"; text: "TEAM_TUTORIAL_TEXT_8" }
    }
    PageDots { id: dots; anchors { left: parent.left; right: parent.right; bottom: next.top; bottomMargin: Theme.margin } }
    NextButton { id: next; objectName: "TeamTutorialNext"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 40 } }
}
