#include "connector/chat/ChatRequests.h"
#include "connector/commerce/ConsumeRequests.h"
#include "connector/commerce/WalletRequests.h"
#include "connector/users/UserStateRequests.h"

#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr char kEmptyEnvelope[] =
    R"({"userId":0,"applicationId":0,"applicationKey":null,"timestamp":null,"localTimestamp":null,"version":null,)"
    R"("session":null,"ticket":null,"platform":null,"locale":null,"deviceModel":null,"osVersion":null,)"
    R"("applicationActivityStatus":null,"tracks":null,)";

/// The JSON of a request from where its envelope ends.
std::string OwnMembers(const RequestEnvelope& request)
{
    const std::string json = ToJson(request);
    EXPECT_THAT(json, StartsWith(kEmptyEnvelope));
    return json.substr(std::size(kEmptyEnvelope) - 1);
}

TEST(Request, ALaterTrackingVariableReplacesAnEarlierOneButAGlobalOneDoesNot)
{
    RequestPurchaseHistory request;
    request.TrackVar("k", "1").TrackVars(TrackVars::Create().Add("flag", true).Add("x", 0.5)).TrackVar("k", "2");
    request.AddGlobalTrackVar({"k", "global"}).AddTrackVarsFromDictionary({{"none", {}}, {"off", false}, {"n", 12}});
    EXPECT_THAT(request.tracks,
                ElementsAre(KeyValue{"flag", "True"}, KeyValue{"x", "0.5"}, KeyValue{"k", "2"},
                            KeyValue{"off", "False"}, KeyValue{"n", "12"}));
    EXPECT_THROW(TrackVars::Create().Add("k", 1).Add("k", 2), std::invalid_argument);
}

TEST(Request, OwnMembersFollowTheEnvelopeUnderTheirWireNames)
{
    EXPECT_EQ(OwnMembers(RequestPurchase2()),
              R"("product":null,"currency":null,"receipt":null,"receiptTransactionId":null,"purchaseCurrency":null,)"
              R"("purchasePrice":0,"level":0,"purchaseIntent":null,"campaignKey":null,"numberOfProducts":0,)"
              R"("currencies":null})");
    EXPECT_EQ(OwnMembers(SyncWalletsRequest()), R"("syncSourceUserId":null})");
    EXPECT_EQ(OwnMembers(RequestWriteUserState2("bag", Item{"ink", 2})),
              R"("userStateData":"{\"name\":\"ink\",\"count\":2}","userStateType":"bag"})");

    ChatRequests::RequestSendMessageToThread message;
    message.SendAsSystemMessage = true;
    EXPECT_EQ(OwnMembers(message),
              R"("status":null,"cacheKey":null,"cacheTimestamp":null,"chatThreadId":0,"message":null,"system":true})");

    RequestConsumeProductBatch batch;
    batch.commerceRequests.push_back({});
    EXPECT_THAT(OwnMembers(batch),
                EndsWith(kEmptyEnvelope + std::string(R"("productName":null,"numberOfProducts":0,"currency":0}]})")));
}

} // namespace

} // namespace TessaroConnector
