#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "home/chat/ChatRows.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/Table.h"

namespace Vorlex {

/// One row of the chat. A day separator has only the text.
class ChatCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* text MEMBER m_text)
    Q_PROPERTY(Engine::Label* time MEMBER m_time)
    Q_PROPERTY(QQuickItem* bubbleRect MEMBER m_bubbleRect)
    Q_PROPERTY(Vorlex::ToggleUserImage* image MEMBER m_image)
    Q_PROPERTY(QQuickItem* closingTail MEMBER m_closingTail)

public:
    void SetMessage(int row, const ChatCellDescription& description, bool showUsername,
                    const std::shared_ptr<const TessaroConnector::User>& user);
    void SetDaystampMessage(qint64 timestamp) { m_text->SetText(GetDaystampString(timestamp)); }

    [[nodiscard]] static QString GetTimestampString(qint64 timestamp);

    /// In English, with the weekday for the last week.
    [[nodiscard]] static QString GetDaystampString(qint64 timestamp);

    /// With the row and its measured height, in the frame after it was filled.
    Engine::Event<int, qreal> onCellHeightChanged;

protected:
    void LateUpdate() override;

private:
    /// For the row that the cell shows by then, which a recycled cell may have changed.
    void MeasureAgain();

    Engine::Label* m_username = nullptr;
    Engine::Label* m_text = nullptr;
    Engine::Label* m_time = nullptr;
    QQuickItem* m_bubbleRect = nullptr;
    ToggleUserImage* m_image = nullptr;
    QQuickItem* m_closingTail = nullptr;
    int m_row = 0; ///< The message row last filled in.
    std::optional<int> m_rowToMeasure;
};

} // namespace Vorlex
