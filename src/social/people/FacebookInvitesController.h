/*
 * Declares a screen that feeds its own table from two lists of friends, one after the other, with
 * a header row before each. Playing, IsHeader and EndsGroup turn row numbers into places in that
 * layout, and they hold only once loading is over. The layout supplies the templates and the
 * table, which Awake uses unchecked.
 */
#pragma once

#include "framework/core/Util.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The player's social-network friends: those who play, to be invited to a game, and the others, to the app.
class FacebookInvitesController : public Framewell::ScreenController,
                                  public Engine::TableDataSource,
                                  public Engine::Role<FacebookInvitesController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQmlComponent* headerTemplate MEMBER m_headerTemplate)
    Q_PROPERTY(QQmlComponent* loadingTemplate MEMBER m_loadingTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    static void Open() { Get().PushScreen(); }

    [[nodiscard]] bool IsLoading() const { return m_loading; }

    int GetNumberOfRowsForTableView(Engine::Table& table) override;
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;

private:
    void FacebookDone();
    void Reload();
    void onFacebookLoginDone(bool success);
    void OnUserCellClicked(int row);
    void InviteConfirmDelegate(qint64 userId);
    void InviteFriend(const Framewell::FacebookFriend& invitable);
    [[nodiscard]] int Playing() const { return int(m_usersWithVorlex.size()); }
    // With 2 playing friends the headers are rows 0 and 3; with none they are rows 0 and 1.
    [[nodiscard]] bool IsHeader(int row) const { return row == 0 || row == Playing() + 1; }
    [[nodiscard]] bool EndsGroup(int row) const;

    QQmlComponent* m_cellTemplate = nullptr;
    QQmlComponent* m_headerTemplate = nullptr;
    QQmlComponent* m_loadingTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_emptyState = nullptr;

    int m_numInstancesCreated = 0;
    // Free of nulls once filled; the entry at index i is shown in row i + 1.
    std::vector<std::shared_ptr<Vantorra::VorlexUser>> m_usersWithVorlex;
    // Keeps its earlier content when an answer brings no such list.
    std::vector<Framewell::FacebookFriend> m_invitableFriends;
    // Starts true and turns false for good with the first friends or a failed login.
    bool m_loading = true;
};

} // namespace Vorlex
