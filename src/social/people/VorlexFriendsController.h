/*
 * Declares a table screen that is its own data source: it describes its rows in one vector, and
 * the table asks for their number, heights and cells by row index. A row's index in the table is
 * therefore its index in the vector. The templates and the table itself are set from QML through
 * the MEMBER properties.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

class SearchFieldCellController;

/// The player's friends in the current board language, and a box to find anyone by name.
class VorlexFriendsController : public Framewell::ScreenController,
                                public Engine::TableDataSource,
                                public Engine::Role<VorlexFriendsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQmlComponent* headerTemplate MEMBER m_headerTemplate)
    Q_PROPERTY(QQmlComponent* searchTemplate MEMBER m_searchTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinner)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    enum class CellType { Header, SearchField, FriendCell, AddFriendCell };

    // One row of the table. The constructor decides which part is filled: a row made from a name
    // has a null user, and a row made from a user has an empty name, so readers should go by
    // cellType before touching either.
    struct CellDescription {
        CellDescription(QString name, CellType cellType)
            : name(std::move(name))
            , cellType(cellType)
        {
        }
        // The invited flag has no default here, so whoever adds a user row has to state it; rows
        // made from a name keep false.
        CellDescription(std::shared_ptr<Vantorra::VorlexUser> user, CellType cellType, bool invited)
            : cellType(cellType)
            , user(std::move(user))
            , alreadyInvited(invited)
        {
        }

        QString name;
        CellType cellType;
        std::shared_ptr<Vantorra::VorlexUser> user;
        bool alreadyInvited = false;
    };

    static void Open() { Get().PushScreen(); }

    // Hands out the live vector, not a copy, so references and iterators into it do not outlast a
    // change to the rows.
    [[nodiscard]] const std::vector<CellDescription>& Rows() const { return m_cellList; }

    // The size is read afresh on each call, and an empty vector gives 0 rows.
    int GetNumberOfRowsForTableView(Engine::Table& /*table*/) override { return int(m_cellList.size()); }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnHidden() override;

private:
    void GetMyFriends();
    void SetupMyVorlexFriendsView(const std::shared_ptr<Vantorra::VorlexUserList>& list,
                                  const TessaroConnector::ErrorPtr& error);
    void Rebuild();
    void SearchFieldFinished(const QString& text);
    void FoundFriendCallback(const std::shared_ptr<Vantorra::VorlexUser>& user,
                             const TessaroConnector::ErrorPtr& error);
    void OnUserCellClicked(int row);
    void InviteConfirmDelegate(qint64 userId);
    void OnCellBuilt(Engine::TableCell& cell);
    [[nodiscard]] bool IsBottomCell(int row) const;
    [[nodiscard]] bool IsHeader(int row) const;

    QQmlComponent* m_cellTemplate = nullptr;
    QQmlComponent* m_headerTemplate = nullptr;
    QQmlComponent* m_searchTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_spinner = nullptr;
    QQuickItem* m_emptyState = nullptr;

    std::vector<CellDescription> m_cellList;
    // QPointer turns null by itself when the field is destroyed, so test it before use; the same
    // goes for the cell below.
    QPointer<Engine::InputField> m_searchField;
    QPointer<SearchFieldCellController> m_searchCell;
    /// What the last search looked for.
    QString m_searchedName;
    int m_numInstancesCreated = 0;
    std::vector<std::shared_ptr<Vantorra::VorlexUser>> m_userList;
    bool m_isShown = false;
    /// No friends list has come since the screen began to show.
    bool m_loading = false;
};

} // namespace Vorlex
