#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <array>

namespace Framewell {

enum class Category { All, People, Places, Nature, Objects, Symbols, Customize };

/// One record of the emoji table.
struct Emoji {
    QString shortCode;
    QString unicode; ///< As it occurs in a text.
    int index = 0;
    Category category = Category::People;
    QList<QImage> sprites; ///< The frames; drawn when the emoji is first shown.

    [[nodiscard]] QString ToString() const { return shortCode; }
    [[nodiscard]] QString DefaultImageSourceName() const { return SourceName(3); }
    [[nodiscard]] QString PackageImageSourceName() const { return SourceName(1); }

private:
    [[nodiscard]] QString SourceName(int digits) const
    {
        constexpr std::array kNames{"All", "People", "Places", "Nature", "Objects", "Symbols", "Customize"};
        return QString("%1_%2").arg(kNames[static_cast<size_t>(category)]).arg(index, digits, 10, QChar('0'));
    }
};

} // namespace Framewell
