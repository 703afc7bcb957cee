#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/teams/Team.h"
#include "home/chat/ChatRows.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/table/Table.h"

#include <map>

namespace Vorlex {

/// The chat of a game or of the player's team. It polls while it shows, and echoes what the player sends at once.
class ChatController : public Framewell::ScreenController,
                       public Engine::TableDataSource,
                       public Engine::Role<ChatController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQmlComponent* leftTemplate MEMBER m_leftTemplate)
    Q_PROPERTY(QQmlComponent* rightTemplate MEMBER m_rightTemplate)
    Q_PROPERTY(QQmlComponent* daystampTemplate MEMBER m_daystampTemplate)
    Q_PROPERTY(Engine::InputField* inputField MEMBER m_inputField)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    static void Open(const std::shared_ptr<Vantorra::Game>& game);
    static void Open(const std::shared_ptr<Vantorra::Team>& team);

    void RefreshChat();
    [[nodiscard]] bool IsTeamChat() const { return m_teamChat; }
    Q_INVOKABLE void SendChatMessage();
    Q_INVOKABLE void ShowKeyboard() { m_inputField->Focus(); }

    int GetNumberOfRowsForTableView(Engine::Table&) override { return int(m_cellsList.size()); }
    qreal GetHeightForRowInTableView(Engine::Table&, int row) override { return GetHeightOfRow(row); }
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnWillHide() override;

private:
    /// Shares the life of the game or team that it lies in, so that read marks and echoes show on their cards too.
    using Conversation = std::shared_ptr<Vantorra::GameChatConversation>;

    void Bind(qint64 id, bool isTeamChat, Conversation conversation);
    void AddMember(const std::shared_ptr<Vantorra::VorlexUser>& user);
    void TeamUpdated(const std::shared_ptr<Vantorra::Team>& team);
    /// Whether a member is new or shows another name or picture now.
    bool TakeMembers(const Vantorra::Team& team);
    bool TakeIfLonger(Conversation conversation);
    void SetupCellList();
    void SetChatMessageRead();

    [[nodiscard]] std::shared_ptr<Vantorra::VorlexUser> Member(qint64 userId) const;
    /// The member, else the sender as they were when they wrote it.
    [[nodiscard]] std::shared_ptr<Vantorra::VorlexUser> SenderOf(const Vantorra::GameChatMessage& message) const;
    [[nodiscard]] qreal GetHeightOfRow(int row) const;
    [[nodiscard]] bool IsAtEnd() const;
    void OnCellHeightChanged(int row, qreal newHeight);

    Engine::Table* m_tableView = nullptr;
    QQmlComponent* m_leftTemplate = nullptr;
    QQmlComponent* m_rightTemplate = nullptr;
    QQmlComponent* m_daystampTemplate = nullptr;
    Engine::InputField* m_inputField = nullptr;
    QQuickItem* m_emptyState = nullptr;

    qint64 m_id = 0;
    bool m_teamChat = false;
    Conversation m_chatConversation;
    /// Whoever was a member while the chat was open.
    std::map<qint64, std::shared_ptr<Vantorra::VorlexUser>> m_chatMembers;
    std::vector<ChatCellDescription> m_cellsList;
    std::map<int, qreal> m_customRowHeights;
    Engine::Seconds m_refreshFrequency{60};
};

} // namespace Vorlex
