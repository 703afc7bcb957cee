pragma Singleton
import QtQuick

// Every colour, size and font of the game. A screen holds none of its own.
QtObject {
    // Surfaces
    readonly property color ground: "#00425C"
    readonly property color groundDeep: "#003449"
    readonly property color bar: "#002C3F"
    readonly property color card: "#0B5673"
    readonly property color cardPressed: "#14688A"
    readonly property color cardMuted: "#054860"
    readonly property color scrim: "#C2001722"
    readonly property color tile: "#FBF7EE"
    readonly property color tileEdge: "#B9AF9B"

    // Text
    readonly property color text: "#FFFFFF"
    readonly property color quiet: "#A9CBDA"
    readonly property color faint: "#6C98AC"
    readonly property color textOnLight: "#002C3F"

    // Accents
    readonly property color action: "#F5A623"
    readonly property color actionEdge: "#BC7708"
    readonly property color highlight: "#F6D839"
    readonly property color second: "#1D82BE"
    readonly property color secondEdge: "#135E8C"
    readonly property color good: "#2E9E6B"
    readonly property color bad: "#DC4760"
    readonly property color badEdge: "#A22F43"
    readonly property color violet: "#8E5BD0"
    readonly property color spark: "#FFF0A8"
    readonly property color ink: "#7CC8F5"
    readonly property var divisions: ["#4DBB86", "#D2864A", "#C3CFDA", "#F8C630"]
    readonly property var divisionsDeep: ["#27805A", "#94562A", "#7F92A3", "#C48A0C"]

    // Measures
    readonly property int margin: 24
    readonly property int gap: 12
    readonly property int radius: 24
    readonly property int edge: 6
    readonly property int touchTarget: 80
    readonly property int headerHeight: 96
    readonly property int dashboardHeight: 140
    readonly property int rowHeight: 116
    readonly property int maxScreenWidth: 820
    // The room that a screen leaves at its foot for the ad network's banner.
    readonly property int bannerHeight: 100
    readonly property int smallIcon: 28
    readonly property int icon: 40
    readonly property int largeIcon: 96

    // Scrolling, in units and seconds
    readonly property int flickDeceleration: 3000
    readonly property int maximumFlickVelocity: 7000

    // Type, largest first
    readonly property font display: Qt.font({ family: "Manrope", pixelSize: 76, weight: Font.ExtraBold })
    readonly property font figure: Qt.font({ family: "Manrope", pixelSize: 52, weight: Font.ExtraBold })
    readonly property font wordmark: Qt.font({ family: "Manrope", pixelSize: 40, weight: Font.ExtraBold, letterSpacing: 5 })
    readonly property font heading: Qt.font({ family: "Manrope", pixelSize: 36, weight: Font.ExtraBold })
    readonly property font title: Qt.font({ family: "Manrope", pixelSize: 32, weight: Font.Bold })
    readonly property font button: Qt.font({ family: "Manrope", pixelSize: 30, weight: Font.ExtraBold })
    readonly property font buttonCapitals: Qt.font({ family: "Manrope", pixelSize: 30, weight: Font.ExtraBold,
                                                     capitalization: Font.AllUppercase })
    readonly property font strong: Qt.font({ family: "Manrope", pixelSize: 28, weight: Font.Bold })
    readonly property font body: Qt.font({ family: "Manrope", pixelSize: 26, weight: Font.Medium })
    readonly property font detail: Qt.font({ family: "Manrope", pixelSize: 22, weight: Font.Medium })
    readonly property font detailStrong: Qt.font({ family: "Manrope", pixelSize: 22, weight: Font.ExtraBold })
    readonly property font caption: Qt.font({ family: "Manrope", pixelSize: 19, weight: Font.Bold, letterSpacing: 1.5,
                                              capitalization: Font.AllUppercase })
    readonly property font badge: Qt.font({ family: "Manrope", pixelSize: 19, weight: Font.ExtraBold })
}
