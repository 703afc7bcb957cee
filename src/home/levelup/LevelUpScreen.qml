import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home

AppScreen {
    id: root

    // An event of a clip: it is raised when a track has run `progress` up to 1.
    component Cue: Item {
        property real progress
        signal reached
        onProgressChanged: if (progress >= 1) reached()
    }
    component Raise: ClipTrack { property: "progress"; values: [0, 1] }
    component Hide: ClipTrack { property: "opacity"; times: [0, 0.01]; values: [0, 0] }
    component Reveal: ClipTrack { property: "opacity"; values: [0, 0, 1] }
    component Deal: ClipTrack { property: "offsetX"; times: [0, 0.9, 1.4]; easing: Easing.OutBack }

    objectName: "LevelUpView"
    title: "Level up!"
    framerate: ViewController.High
    keepInHistory: false
    closesWithBackKey: false

    LevelUpController { id: levelUp; levelText: number; levelDescriptionText: description; featureCards: cards }

    Cue { id: thump; onReached: levelUp.PlayThumpSound() }
    Cue { id: fanfare; onReached: levelUp.PlayLevelUpSound() }
    Cue { id: spun; onReached: levelUp.StarSpinAnimationFinished() }

    AnimationPlayer {
        Clip {
            name: "Entry"
            Hide { target: first }
            Hide { target: second }
            Hide { target: third }
        }
        Clip {
            name: "SingleFeatureCard"
            Reveal { target: first; times: [0, 0.8, 1] }
            Hide { target: second }
            Hide { target: third }
            Deal { target: first; values: [0, 0, 0] }
            Raise { target: thump; times: [0, 0.9] }
        }
        Clip {
            name: "TwoFeatureCards"
            Reveal { target: first; times: [0, 0.8, 1] }
            Reveal { target: second; times: [0, 0.8, 1] }
            Hide { target: third }
            Deal { target: first; values: [0, 0, -102] }
            Deal { target: second; values: [0, 0, 102] }
            Raise { target: thump; times: [0, 0.9] }
        }
        Clip {
            name: "ThreeFeatureCards"
            Reveal { target: first; times: [0, 0.8, 1] }
            Reveal { target: second; times: [0, 0.8, 1] }
            Reveal { target: third; times: [0, 0.8, 1] }
            Deal { target: first; values: [0, 0, -202] }
            Deal { target: second; values: [0, 0, 0] }
            Deal { target: third; values: [0, 0, 202] }
            Raise { target: thump; times: [0, 0.9] }
        }
    }
    AnimationPlayer {
        Clip {
            name: "EntryStar"
            Hide { target: number }
            Hide { target: description }
            ClipTrack { target: emblem; property: "scale"; times: [0, 0.3]; values: [0.1, 0.6] }
            ClipTrack { target: emblem; property: "offsetY"; times: [0, 0.3]; values: [0, 0] }
        }
        Clip {
            name: "LevelStarSpin"
            Hide { target: description }
            Reveal { target: number; times: [0, 0.6, 0.9] }
            ClipTrack { target: emblem; property: "scale"; times: [0, 0.9]; values: [0.6, 1]; easing: Easing.OutBack }
            ClipTrack { target: emblem; property: "offsetY"; times: [0, 0.3]; values: [0, 0] }
            ClipTrack { target: star; property: "rotation"; times: [0, 1]; values: [-720, 0]; easing: Easing.OutCubic }
            Raise { target: fanfare; times: [0, 0.05] }
            Raise { target: spun; times: [0, 1.5] }
        }
        Clip {
            name: "MoveScaleStar"
            ClipTrack { target: emblem; property: "scale"; times: [0, 0.4]; values: [1, 0.8] }
            ClipTrack { target: emblem; property: "offsetY"; times: [0, 0.4]; values: [0, 70] }
            Reveal { target: description; times: [0, 0.2, 0.6] }
        }
    }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        width: root.width - 2 * Theme.margin
        height: 860

        Item {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 500
            height: 500

            Card { anchors.fill: parent; radius: width / 2; color: Theme.cardMuted }
            Card { anchors { fill: parent; margins: 50 } radius: width / 2 }
            Picture { id: star; anchors.centerIn: parent; width: 340; height: 340; source: "Art/Icons/level_star" }
            Label {
                id: number
                objectName: "LevelReached"
                anchors { centerIn: parent; verticalCenterOffset: 6 }
                font: Theme.display
                color: Theme.textOnLight
            }
        }
        Label { id: description; y: 440; width: parent.width; height: 140; font: Theme.strong; centered: true; wraps: true }
        Item {
            id: cards
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: first.width
            height: first.height

            LevelUpCard { id: first }
            LevelUpCard { id: second }
            LevelUpCard { id: third }
        }
    }
    Button {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        kind: Button.Primary
        text: "Continue"
        onClicked: levelUp.OnContinuePressed()
    }
}
