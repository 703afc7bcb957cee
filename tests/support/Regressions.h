#pragma once

// Needs VORLEX_SOURCE_DIR, which the test programs that read these inputs define.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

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

/// A case of a table of such inputs: the file, and what the test checks of it.
template <class Fixture>
struct RegressionCase {
    const char* file;
    void (*check)(Fixture& test, const std::string& input);

    friend void PrintTo(const RegressionCase& c, std::ostream* out) { *out << c.file; }
};

/// Reads the case's input under the topic and hands it to its check; a missing file fails the case.
template <class Fixture>
void CheckRegression(const QString& topic, std::type_identity_t<Fixture>& test, const RegressionCase<Fixture>& c)
{
    const std::string input = RegressionInput(topic, c.file);
    ASSERT_FALSE(input.empty()) << c.file;
    c.check(test, input);
}

} // namespace Testing
