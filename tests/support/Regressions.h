#pragma once

// Needs VORLEX_SOURCE_DIR, which the test programs that read these inputs define.

#include <QFile>
#include <QString>

#include <string>

namespace Testing {

/// An input that once made the app fail, as it is kept in tests/regressions/<topic>/<file>, without its last line
/// break. Empty when there is no such file.
inline std::string RegressionInput(const QString& topic, const QString& file)
{
    QFile input(QStringLiteral(VORLEX_SOURCE_DIR "/tests/regressions/") + topic + '/' + file);
    return input.open(QIODevice::ReadOnly) ? input.readAll().trimmed().toStdString() : std::string();
}

/// The name that a table-driven test gives the case of an input file: "ink-price-lowest.json" is "ink_price_lowest".
inline std::string CaseNameOf(QString file)
{
    file.truncate(file.lastIndexOf('.'));
    return file.replace('-', '_').toStdString();
}

} // namespace Testing
