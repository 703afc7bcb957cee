#pragma once

#include "framework/emoji/InlineLayout.h"
#include "platform/engine/controls/Label.h"

#include <QQuickPaintedItem>

#include <memory>

namespace Engine {
class Picture;
}

namespace Framewell {

class EmojiImage;

/// Draws the text of the label that it lies in, with emoji and sprites as pictures. A label builds it for itself when
/// it needs it, and then has it as its RichItem.
class EmojiText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY lookChanged)
    Q_PROPERTY(int alignment MEMBER m_alignment NOTIFY lookChanged)
    Q_PROPERTY(bool wraps MEMBER m_wraps NOTIFY lookChanged)
    Q_PROPERTY(bool shrinks MEMBER m_shrinks NOTIFY lookChanged)
    Q_PROPERTY(int maximumLineCount MEMBER m_maximumLineCount NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap sprites MEMBER m_sprites) ///< The picture of each sprite name.

public:
    EmojiText();
    ~EmojiText() override;

    [[nodiscard]] QString SourceText() const { return m_label->Text(); }
    void DoEmojiText(const QString& content);

    void Play() { SetPlaying(true); }
    void StopPlaying() { SetPlaying(false); }
    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }
    void SetPlaying(bool isPlaying);

    /// Holds every picture of that emoji at a frame after the first.
    void SetEmojiImageFrame(const QString& symbol, int frame);

signals:
    void lookChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void paint(QPainter* painter) override;

    void ReadText();
    void ClearEmoji();
    void AddText(const Engine::TextSpan& span);
    void AddSprite(const Engine::TextSpan& span);
    void AddGap(Engine::TextSpan span, Engine::Picture& picture);
    void Measure();

    QFont m_font;
    int m_alignment = 0;
    bool m_wraps = false;
    bool m_shrinks = false;
    int m_maximumLineCount = std::numeric_limits<int>::max();
    QVariantMap m_sprites;

    Engine::Label* m_label = nullptr;
    std::vector<Engine::TextSpan> m_spans;
    std::optional<InlineLayout> m_layout;
    std::vector<std::unique_ptr<EmojiImage>> m_emojiImages;
    std::vector<std::unique_ptr<Engine::Picture>> m_spriteImages;
    std::vector<Engine::Picture*> m_pictures; ///< Both kinds, in the order of their gaps.
    bool m_isPlaying = true;
};

} // namespace Framewell
