#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

#include <QColor>

namespace Vantorra {
struct VorlexUser;
}

namespace Vorlex {

/// One participant of the tournament: a card of the strip, or a row of the top list. A tap opens their profile.
class TournamentOpponentCell : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* rank MEMBER m_rank)
    Q_PROPERTY(Engine::Label* score MEMBER m_score)
    Q_PROPERTY(Engine::Label* userRanking MEMBER m_userRanking)
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(QQuickItem* arrow MEMBER m_arrow)
    Q_PROPERTY(Engine::Label* positionGain MEMBER m_positionGain)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)
    Q_PROPERTY(QColor colorBGDark MEMBER m_colorBGDark)
    Q_PROPERTY(QColor colorBGLight MEMBER m_colorBGLight)

public:
    void SetCellData(int currentRank, const std::shared_ptr<Vantorra::VorlexUser>& user, int currentScore);

    /// The places moved since the last standings, by an arrow of the two given icons; the row's colour by its parity.
    void SetTopListPositionIncidator(int oldPosition, int newPosition, int score, const QString& upArrow,
                                     const QString& downArrow);

    Q_INVOKABLE void CellClicked();

    [[nodiscard]] bool IsTopListCell() const { return m_isTopListCell; }
    [[nodiscard]] const std::shared_ptr<Vantorra::VorlexUser>& User() const { return m_user; }

private:
    void ShowMovement(const QString& arrowIcon, int places);

    Engine::Label* m_username = nullptr;
    Engine::Label* m_rank = nullptr;
    Engine::Label* m_score = nullptr;
    Engine::Label* m_userRanking = nullptr;
    ToggleUserImage* m_avatar = nullptr;
    QQuickItem* m_arrow = nullptr;
    Engine::Label* m_positionGain = nullptr;
    QQuickItem* m_background = nullptr;
    QColor m_colorBGDark;
    QColor m_colorBGLight;

    std::shared_ptr<Vantorra::VorlexUser> m_user;
    bool m_isTopListCell = false;
};

} // namespace Vorlex
