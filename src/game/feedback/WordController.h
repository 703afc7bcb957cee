#pragma once

#include "game/feedback/CommentController.h"

namespace Vorlex {

/// Shows the word being traced above the board.
class WordController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* wordText MEMBER m_wordText)
    Q_PROPERTY(QQuickItem* wordBackground MEMBER m_wordBackground)
    Q_PROPERTY(Vorlex::CommentController* commentController MEMBER m_commentController)

public:
    void ResetWordLabel();
    void ResetWordScoreLabel() { m_commentController->HideStaticScoreLabel(); }
    void UpdateWordLabel(const QString& word);

    /// Starts the feedback of an accepted word.
    void UpdateMovingLabels(int totalScore);

    /// Where in the world the flying score starts.
    QPointF firstTileInWordPos;

protected:
    void Awake() override { ResetWordLabel(); }

private:
    Engine::Label* m_wordText = nullptr;
    QQuickItem* m_wordBackground = nullptr;
    CommentController* m_commentController = nullptr;
};

} // namespace Vorlex
