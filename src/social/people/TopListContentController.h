/*
 * Declares a table tab that is its own data source and keeps the answers it receives apart from
 * the list it shows. m_friends, m_facebookFriends and m_playerStats are inputs from which
 * m_friendsRanking is derived, while m_globalRanking stands alone. m_friendsTopListVisible decides
 * which of the two rankings the table callbacks read. SetupTopListView has to run first, as it
 * connects the table and starts the requests.
 */
#pragma once

#include "gameserver/model/statistics/RankingWrapper.h"
#include "gameserver/model/statistics/UserStatistic.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The top list tab of the profile: the ranking of the player among their friends, or among everyone.
class TopListContentController : public Engine::Behaviour, public Engine::TableDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQmlComponent* firstCellTemplate MEMBER m_firstCellTemplate)
    Q_PROPERTY(QQmlComponent* loginCellTemplate MEMBER m_loginCellTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinningLoader)

public:
    void SetupTopListView();
    void FriendsRankingClicked();
    void GlobalRankingClicked();
    void FacebookLoginClicked();

    // A rebuild replaces the whole vector, so references or iterators to its elements must not be
    // kept past the next answer.
    [[nodiscard]] const std::vector<std::shared_ptr<Vantorra::VorlexUser>>& FriendsRanking() const
    {
        return m_friendsRanking;
    }

    int GetNumberOfRowsForTableView(Engine::Table& table) override;
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

private:
    void GotMyVorlexFriendsCallback(const std::shared_ptr<Vantorra::VorlexUserList>& list);
    void PlayerStatsRecived(const std::shared_ptr<Vantorra::UserStatistic>& stats);
    void FacebookDone();
    void FacebookUsersWithVorlex(const std::shared_ptr<Vantorra::VorlexUserList>& list);
    [[nodiscard]] bool IsGlobalRankingOnItsWay() const;
    void RecivedGlobalRanking(const std::shared_ptr<Vantorra::RankingWrapper>& ranking,
                              const TessaroConnector::ErrorPtr& error);
    /// The friends, the social-network friends who play and the player, each once, by ranking.
    void RebuildFriendsRanking();
    [[nodiscard]] std::shared_ptr<Vantorra::VorlexUser> PlayerEntry() const;
    [[nodiscard]] bool IsLoginRow(int row) const;
    void OnCellBuilt(Engine::TableCell& cell);
    void Reload(bool friendsVisible);

    QQmlComponent* m_cellTemplate = nullptr;
    QQmlComponent* m_firstCellTemplate = nullptr;
    QQmlComponent* m_loginCellTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_spinningLoader = nullptr;

    int m_numInstancesCreated = 0;
    std::vector<std::shared_ptr<Vantorra::VorlexUser>> m_friendsRanking;
    std::vector<Vantorra::RankUser> m_globalRanking;
    // Changes both the row count and what a row number means, so the two tab handlers reload the
    // table right after setting it.
    bool m_friendsTopListVisible = true;
    /// A global ranking has been asked for and neither it nor its failure has come.
    bool m_globalRankingAsked = false;
    bool m_showLoginWithFBCell = false;
    // Starting at -1 makes the first setup with any other language number take the language-change
    // path, which also turns the spinner on.
    int m_currentLanguage = -1;

    std::vector<std::shared_ptr<Vantorra::VorlexUser>> m_friends;
    // May hold null entries, which the rebuild skips, whereas m_friends has them removed on
    // arrival.
    std::vector<std::shared_ptr<Vantorra::VorlexUser>> m_facebookFriends;
    std::shared_ptr<Vantorra::UserStatistic> m_playerStats;
};

} // namespace Vorlex
