/*
 * Fills one row of the word table, with the word on both sides and a color, not visibility,
 * telling whether each side found it.
 */
#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// One word, with what it scored on the player's side and on the other.
class StatsScrollViewCell : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* leftWord MEMBER m_leftWord)
    Q_PROPERTY(Engine::Label* leftScore MEMBER m_leftScore)
    Q_PROPERTY(Engine::Label* rightScore MEMBER m_rightScore)
    Q_PROPERTY(Engine::Label* rightWord MEMBER m_rightWord)
    Q_PROPERTY(QColor foundColor MEMBER m_foundColor)
    Q_PROPERTY(QColor missedColor MEMBER m_missedColor)

public:
    // All four labels are written each time, because rows are dequeued for reuse and could
    // otherwise keep an earlier word. In the list of found words, one worth 12 that only the
    // player found reads 12 in the found color on the left and 0 in the missed color on the right.
    void SetCellData(const QString& wordToDisplay, int leftScore, int rightScore, bool meFoundWord,
                     bool opponentFoundWord)
    {
        Show(m_leftWord, wordToDisplay, meFoundWord);
        Show(m_leftScore, QString::number(leftScore), meFoundWord);
        Show(m_rightScore, QString::number(rightScore), opponentFoundWord);
        Show(m_rightWord, wordToDisplay, opponentFoundWord);
    }

private:
    void Show(Engine::Label* label, const QString& text, bool isFound) const
    {
        label->SetText(text);
        label->SetColor(isFound ? m_foundColor : m_missedColor);
    }

    Engine::Label* m_leftWord = nullptr;
    Engine::Label* m_leftScore = nullptr;
    Engine::Label* m_rightScore = nullptr;
    Engine::Label* m_rightWord = nullptr;
    QColor m_foundColor;
    QColor m_missedColor;
};

} // namespace Vorlex
