/*
 * Fills a chat bubble and reports how high it turned out. SetMessage notes the row to be measured,
 * LateUpdate measures it after the texts are set, and onCellHeightChanged hands the height to the
 * listener. A timed second pass repeats this for late changes in layout.
 */
#include "home/chat/ChatCellController.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "platform/engine/scene/Transform.h"

#include <QLocale>

#include <cmath>

namespace Vorlex {

using namespace Engine;
using Framewell::EmojiTextExtension::DoEmojiText;
using Vantorra::CommonHelper;

namespace {

constexpr int kRoomBelowBubble = 5;
constexpr Seconds kSecondMeasure{0.1};
constexpr int kDaysWithWeekday = 7;

} // namespace

void ChatCellController::SetMessage(int row, const ChatCellDescription& description, bool showUsername,
                                    const std::shared_ptr<const TessaroConnector::User>& user)
{
    DoEmojiText(m_text, description.message.message.value_or(QString()));
    m_time->SetText(GetTimestampString(description.message.timeSent));
    DoEmojiText(m_username, description.username);
    // Needs both: the chat must want names, and this row must have one, as rows that repeat a
    // sender come with an empty name.
    SetActive(m_username, showUsername && !description.username.isEmpty());

    SetActive(m_image->Item(), description.showAvatar);
    SetActive(m_closingTail, description.showAvatar);
    if (description.showAvatar)
        m_image->SetImage(user, false);
    m_row = row;
    m_rowToMeasure = row;
    // What the first layout did not yet know of, such as the picture, settles in the frames that follow.
    TimedCall::After(kSecondMeasure, {this, &ChatCellController::MeasureAgain});
}

void ChatCellController::MeasureAgain()
{
    m_rowToMeasure = m_row;
}

void ChatCellController::LateUpdate()
{
    // Taking the value out clears the request, so each one is measured once and not in every
    // frame. A bubble 41.2 high is reported as 42 + 5 = 47.
    if (const auto row = std::exchange(m_rowToMeasure, std::nullopt)) {
        LayOutNow(m_bubbleRect);
        onCellHeightChanged.Raise(*row, std::ceil(m_bubbleRect->height()) + kRoomBelowBubble);
    }
}

QString ChatCellController::GetTimestampString(qint64 timestamp)
{
    return CommonHelper::FromUnixTime(timestamp).toString("HH:mm");
}

QString ChatCellController::GetDaystampString(qint64 timestamp)
{
    const QDate day = CommonHelper::FromUnixTime(timestamp).date();
    // The limit is inclusive: a day exactly seven days ago still gets its weekday, one eight days
    // ago does not.
    const bool isRecent = day >= Clock::Now().date().addDays(-kDaysWithWeekday);
    return isRecent ? Framewell::LocalizationManager::Date(day, "CHAT_DAY_FORMAT_RECENT", "ddd d MMM")
                    : Framewell::LocalizationManager::Date(day, "CHAT_DAY_FORMAT", "dd MMM");
}

} // namespace Vorlex
