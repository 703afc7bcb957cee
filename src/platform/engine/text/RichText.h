#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace Engine {

/// A stretch of text in one style, or one sprite. What is not set is the label's own.
struct TextSpan {
    QString text;
    std::optional<QString> sprite;
    std::optional<int> size;
    std::optional<QColor> color;
    bool isBold = false;
};

/// Text with sizes, colours and sprites in it. A plain string becomes literal text, so only what passes through Markup
/// is ever read as tags: `RichText(playerName).Bold() + " won " + RichText::Sprite("1")`.
class RichText {
public:
    RichText() = default;
    RichText(QString literal);
    RichText(const char* literal);

    /// For text that the app wrote. Knows `<size=45>`, `<color=#F5A623>` and `<b>` with their closing tags, and
    /// `<sprite="inline_spritesheet" name="1">`; anything else is shown as it stands.
    [[nodiscard]] static RichText Markup(const QString& markup);

    /// A picture of the inline sprite sheet: a currency code, or "play-icon".
    [[nodiscard]] static RichText Sprite(const QString& name);

    [[nodiscard]] RichText Sized(int size) const;
    [[nodiscard]] RichText Colored(const QColor& color) const;
    [[nodiscard]] RichText Bold() const;

    [[nodiscard]] const QString& ToMarkup() const { return m_markup; }
    [[nodiscard]] QString ToPlainText() const;
    [[nodiscard]] std::vector<TextSpan> Spans() const;

    friend RichText operator+(const RichText& left, const RichText& right)
    {
        return Markup(left.m_markup + right.m_markup);
    }

private:
    QString m_markup;
};

} // namespace Engine
