#pragma once

#include "framework/emoji/Emoji.h"

#include <QFont>
#include <QHash>
#include <QMap>

#include <deque>
#include <memory>
#include <vector>

namespace Framewell {

class EmojiImage;

/// The emoji that can be shown, and their pictures: all that the colour emoji font draws. The single characters are
/// listed from the start; a sequence (a flag, a keycap, a skin tone, a family) joins the list when it is first met.
class EmojiDB {
public:
    static constexpr int DefaultEmojiImageSize = 34;

    explicit EmojiDB(const QString& fontFamily = "Noto Color Emoji");
    ~EmojiDB();

    /// Null on a device without the font.
    [[nodiscard]] static EmojiDB* Instance();

    [[nodiscard]] bool IsEmoji(const QString& unicode) { return GetEmoji(unicode) != nullptr; }
    [[nodiscard]] Emoji* GetEmoji(const QString& unicode);
    [[nodiscard]] std::vector<const Emoji*> GetEmojis(Category category) const { return m_byCategory.value(category); }

    /// An idle image, or a new one, that shows the emoji.
    [[nodiscard]] std::unique_ptr<EmojiImage> GetEmojiImage(const QString& unicode);
    void Recycle(std::unique_ptr<EmojiImage> image);

    /// Draws every emoji at the default size instead of the text's.
    bool emojiNativeSize = false;

private:
    Emoji& Add(const QString& unicode, Category category);
    [[nodiscard]] bool IsOnePicture(const QString& sequence) const;
    [[nodiscard]] QImage Draw(const QString& unicode) const;

    QFont m_font;
    std::deque<Emoji> m_emojis;
    QHash<QString, Emoji*> m_byUnicode;
    QMap<Category, std::vector<const Emoji*>> m_byCategory;
    std::vector<std::unique_ptr<EmojiImage>> m_idleImages;
};

} // namespace Framewell
