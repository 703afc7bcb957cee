import QtQuick
import Vorlex.Ui

// A rounded panel. It is a face rather than a rectangle: on the tablet the canvas is scaled, and the software renderer
// leaves a seam in a scaled rounded rectangle, through which the ground shows as a dark line.
SlabFace {
    color: Theme.card
    radius: Theme.radius
}
