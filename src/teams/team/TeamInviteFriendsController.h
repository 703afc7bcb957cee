#pragma once

#include "framework/core/Util.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamResult.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

class SearchFieldCellController;

/// The list of the player's friends to invite into the team: those of the game, with a search for anyone by name, or
/// those of the social network, who play or not.
class TeamInviteFriendsController : public Framewell::ScreenController,
                                    public Engine::TableDataSource,
                                    public Engine::Role<TeamInviteFriendsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Table* tableView MEMBER tableView)
    Q_PROPERTY(Engine::Label* title MEMBER title)
    Q_PROPERTY(QQuickItem* tableViewContent MEMBER tableViewContent)
    Q_PROPERTY(QQuickItem* tableViewContentLoading MEMBER tableViewContentLoading)
    // Shown under the search while the player has no friends in the game.
    Q_PROPERTY(QQuickItem* emptyState MEMBER emptyState)
    // The list's frame, as high as its rows up to `defaultHeight`.
    Q_PROPERTY(QQuickItem* tableViewController MEMBER tableViewController)
    Q_PROPERTY(QQmlComponent* userCellTemplate MEMBER userCellTemplate)
    Q_PROPERTY(QQmlComponent* headerCellTemplate MEMBER headerCellTemplate)
    Q_PROPERTY(QQmlComponent* searchCellTemplate MEMBER searchCellTemplate)

public:
    enum class CellType {
        Header = 0,
        SearchField = 1,
        AddVorlexFriendCell = 2,
        VorlexFriendCell = 3,
        FacebookFriendCell = 4
    };

    struct CellDescription {
        CellDescription(QString name, CellType cellType)
            : name(std::move(name))
            , cellType(cellType)
        {
        }
        CellDescription(std::shared_ptr<Vantorra::VorlexUser> user, CellType cellType, bool invited, bool inTeam)
            : cellType(cellType)
            , user(std::move(user))
            , alreadyInvited(invited)
            , alreadyInTeam(inTeam)
        {
        }
        CellDescription(Framewell::FacebookFriend person, CellType cellType, bool invited)
            : cellType(cellType)
            , facebookFriend(std::move(person))
            , alreadyInvited(invited)
        {
        }

        QString name;
        CellType cellType;
        std::shared_ptr<Vantorra::VorlexUser> user;
        Framewell::FacebookFriend facebookFriend;
        bool alreadyInvited = false;
        bool alreadyInTeam = false;
        /// The level from which a game user below it can be invited: until then their app declines it unseen.
        std::optional<int> joinsFromLevel;
    };

    static constexpr qreal defaultHeight = 700.0;
    static constexpr qreal loadingHeight = 115.0;

    /// Game friends with true, social-network friends with false.
    static void Open(bool inviteVorlexFriends);
    void SetVorlexFriendsInvite(bool isVorlexFriends) { inviteVorlexFriends = isVorlexFriends; }

    Q_INVOKABLE void OnClickClose();

    [[nodiscard]] const std::vector<CellDescription>& Rows() const { return cellList; }

    int GetNumberOfRowsForTableView(Engine::Table& /*table*/) override { return int(cellList.size()); }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnHidden() override;

private:
    void GetVorlexFriends();
    void SetupVorlexFriendsView(const std::shared_ptr<Vantorra::VorlexUserList>& list,
                                const TessaroConnector::ErrorPtr& error);
    void GetFacebookFriends();
    void SetupFacebookFriendsView();
    void OnSearchFieldFinished(const QString& text);
    void FoundFriendCallback(const QString& name, const std::shared_ptr<Vantorra::VorlexUser>& user,
                             const TessaroConnector::ErrorPtr& error);
    void FriendAdded(const std::shared_ptr<Vantorra::VorlexUser>& user, const TessaroConnector::ErrorPtr& error);
    void OnUserCellClicked(int row);
    void InvitePlayerToTeam(int row);
    void InviteConfirmDelegate(qint64 userId);
    void VorlexFriendInvited(qint64 userId, const TessaroConnector::ErrorPtr& error);
    void InviteFacebookFriendToTeam(int row);
    void MarkInvited(qint64 userId, bool invited);
    void ReloadData();
    void OnCellBuilt(Engine::TableCell& cell);
    [[nodiscard]] CellDescription FriendRow(const std::shared_ptr<Vantorra::VorlexUser>& user, CellType type) const;
    [[nodiscard]] static CellDescription InvitableRow(CellDescription row);
    [[nodiscard]] bool IsHeader(int row) const;
    [[nodiscard]] bool EndsGroup(int row) const;
    [[nodiscard]] bool StartsGroup(int row) const;

    Engine::Table* tableView = nullptr;
    Engine::Label* title = nullptr;
    QQuickItem* tableViewContent = nullptr;
    QQuickItem* tableViewContentLoading = nullptr;
    QQuickItem* emptyState = nullptr;
    QQuickItem* tableViewController = nullptr;
    QQmlComponent* userCellTemplate = nullptr;
    QQmlComponent* headerCellTemplate = nullptr;
    QQmlComponent* searchCellTemplate = nullptr;
    QPointer<SearchFieldCellController> searchCell;

    std::vector<std::shared_ptr<Vantorra::VorlexUser>> userList;
    int numInstancesCreated = 0;
    /// Who the question on screen is about: the rows may change while it is open.
    qint64 pendingInvitedUserId = 0;
    std::vector<std::shared_ptr<Vantorra::VorlexUser>> facebookVorlexUserList;
    std::optional<std::vector<Framewell::FacebookFriend>> facebookFriendList;
    bool inviteVorlexFriends = true;
    std::vector<CellDescription> cellList;
    bool isShown = false;
    /// Counts the searches and the showings: only the answer to the latest search of this showing goes in.
    int searchNumber = 0;
};

} // namespace Vorlex
