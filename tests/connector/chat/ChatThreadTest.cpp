/*
 * Checks how chat answers are read from JSON: the fields are filled from keys with other names,
 * and a list may arrive as a lone element in place of an array. It also checks that a thread's
 * cache identifier is derived from its id.
 */
#include "connector/chat/ChatThread.h"
#include "connector/wire/Tessaro.h"

#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

TEST(ChatThread, ListsUnderOtherNamesTakeALoneElementAndTheIdNamesTheEntry)
{
    // `messages` is a single object here and becomes a list of one, while `members` is an ordinary
    // array of two.
    const auto thread = Tessaro::DeserializeResponse<CacheableChatThread>(
        R"({"chatThreadId":42,"members":[1,2],"messages":{"message":"hi","senderUserId":1,"seenByRequestingUser":true}})");
    ASSERT_EQ(thread->MessagesList.size(), 1U);
    EXPECT_EQ(thread->MessagesList[0].Message, "hi");
    EXPECT_TRUE(thread->MessagesList[0].SeenByRequestingUser);
    EXPECT_EQ(thread->MembersList.size(), 2U);
    EXPECT_EQ(thread->CacheIdentifier(), "chatThread_42");
    // The static form has to agree with the thread's own, or a lookup by id would miss the stored
    // entry.
    EXPECT_EQ(CacheableChatThread::GetCachedIdentifier(42), thread->CacheIdentifier());

    const auto overview = Tessaro::DeserializeResponse<CacheableChatThreadOverviewList>(
        R"({"chatThreadsStripped":{"chatThreadId":7,"threadMemberUserIds":[3],"lastUpdated":5}})");
    ASSERT_EQ(overview->ChatThreads.size(), 1U);
    EXPECT_EQ(overview->ChatThreads[0].ThreadMemberUserIdsList.size(), 1U);
    EXPECT_EQ(overview->ChatThreads[0].LastUpdated, 5);
}

} // namespace
} // namespace TessaroConnector
