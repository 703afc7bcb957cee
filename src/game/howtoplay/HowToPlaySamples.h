#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Vorlex {

/// The letters that the how-to-play pages show, in the interface's language: its guided round's board with the longer
/// of its two words traced, and a word of four letters for the bonus tiles.
class HowToPlaySamples : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The sixteen letters of the board, row by row, as its tiles show them.
    Q_INVOKABLE [[nodiscard]] QString boardLetters() const;
    /// The tiles of the word traced on it, in tracing order.
    Q_INVOKABLE [[nodiscard]] QVariantList tracedPath() const;
    Q_INVOKABLE [[nodiscard]] QString bonusWord() const;
};

} // namespace Vorlex
