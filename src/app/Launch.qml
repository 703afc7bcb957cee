import QtQuick
import Vorlex.Account

// The first frame: the splash screen's picture, shown while the scene is built. It goes once the splash is in view.
SplashPicture {}
