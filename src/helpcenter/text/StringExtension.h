#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace QorCenterTool {

/// The help center's text helpers: help-desk HTML to the few tags its texts know, the escaping of a mail link, the
/// checks of its settings, and the names of its interaction events.
class StringExtension {
public:
    /// The openers whose attributes are stripped, in the order they are handled.
    static const std::vector<QString> Tags;
    static const int TagsLength;
    static constexpr QChar ClosingBracketChar = u'>';
    /// Applied in order, each throughout the text before the next.
    static const std::vector<std::pair<QString, QString>> ToReplace;
    /// The only markup that the conversion writes; everything else in its result is text.
    static constexpr auto EmphasisOpen = "<color=#000000>";
    static constexpr auto EmphasisClose = "</color>";

    [[nodiscard]] static QString ConvertHtmlTags(const QString& source);
    [[nodiscard]] static QString Escape(const QString& source);
    [[nodiscard]] static bool IsValidEmail(const QString& source);
    [[nodiscard]] static bool IsValidUri(const QString& source);
    [[nodiscard]] static bool IsNullOrEmpty(const std::optional<QString>& source)
    {
        return !source || source->isEmpty();
    }
    [[nodiscard]] static QString ApplyEventFormatting(const QString& source);

    static void StringBuilderClean(QString& buffer);
    static void StringBuilderReplace(QString& buffer);
};

class ColorExtension {
public:
    [[nodiscard]] static QColor Luminance(const QColor& color, float lum);
};

} // namespace QorCenterTool
