#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "gameserver/model/statistics/RankingWrapper.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// One row of a ranking: position, picture, name and ranking.
class TopListCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* playerPosition MEMBER m_playerPosition)
    Q_PROPERTY(Vorlex::ToggleUserImage* userImage MEMBER m_userImage)
    Q_PROPERTY(Engine::Label* playerName MEMBER m_playerName)
    Q_PROPERTY(Engine::Label* playerRanking MEMBER m_playerRanking)
    Q_PROPERTY(QColor colorBGDark MEMBER m_colorBGDark)
    Q_PROPERTY(QColor colorBGLight MEMBER m_colorBGLight)

public:
    void SetCellData(const std::shared_ptr<Vantorra::VorlexUser>& user, int position);
    void SetCellData(const Vantorra::RankUser& user, int position);
    void SetData(const std::shared_ptr<Vantorra::VorlexUser>& user, int position);
    /// Opens the person's profile, returning to the top list afterwards; the player's own row does nothing.
    Q_INVOKABLE void CellClicked();

private:
    Engine::Label* m_playerPosition = nullptr;
    ToggleUserImage* m_userImage = nullptr;
    Engine::Label* m_playerName = nullptr;
    Engine::Label* m_playerRanking = nullptr;
    QColor m_colorBGDark;
    QColor m_colorBGLight;
    std::shared_ptr<Vantorra::VorlexUser> m_user;
};

} // namespace Vorlex
