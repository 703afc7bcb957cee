#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

#include <queue>

Q_MOC_INCLUDE("game/feedback/WordController.h")

namespace Vorlex {

class WordController;

/// Answers an accepted word with a comment, its score beside the word, and its score flying up from its first tile.
/// Words that come while one is being answered wait their turn.
class CommentController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* commentText MEMBER m_commentText)
    Q_PROPERTY(Engine::Label* staticScoreText MEMBER m_staticScoreText)
    Q_PROPERTY(Engine::Label* dynamicScoreText MEMBER m_dynamicScoreText)
    Q_PROPERTY(Vorlex::WordController* wordController MEMBER m_wordController)

public:
    /// `scorePosX` is seen from the centre of the static score's parent.
    void HandleUpdateresultLabels(int score, const QString& comment, qreal scorePosX);
    void HideLabels();
    void HideStaticScoreLabel() { m_staticScoreText->SetText({}); }

protected:
    void Awake() override { HideLabels(); }

private:
    struct ResultDescription {
        int score;
        QString comment;
        qreal scorePosX;
    };

    void AnimateComment(const QString& comment);
    void AnimateFlyingScore(const QString& text);
    void OnAnimationComplete();

    Engine::Label* m_commentText = nullptr;
    Engine::Label* m_staticScoreText = nullptr;
    Engine::Label* m_dynamicScoreText = nullptr;
    WordController* m_wordController = nullptr;
    bool m_isAnimating = false;
    std::queue<ResultDescription> m_resultsQueue;
};

} // namespace Vorlex
