#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace Testing {

/// The ways in which a text on screen fails to fit.
enum class Misfit {
    Cut,     ///< elided, or clipped by its own box, by a card that clips or by the window's edge
    Overlap, ///< over another text or an icon, or touching it with no gap
    Broken,  ///< a word broken inside itself where the text wraps
    Shrunk,  ///< a label shrunk to fit, much smaller than it is meant to be
};

/// A misfit that is meant: `item` is the objectName or the QML type of the text or of one of its holders.
struct FitAllowance {
    QString item;
    Misfit misfit;
    QString reason;
};

/// The texts below `root` that are in view and do not fit, each said as "<what>: \"<text>\" <where>". A text that
/// lies in a list and is partly scrolled out of it is not looked at.
[[nodiscard]] QStringList TextMisfits(QQuickItem* root, const QList<FitAllowance>& allowed = {});

} // namespace Testing
