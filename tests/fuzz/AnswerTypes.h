/*
 * Keeps two compile-time lists of answer types, so that code can run one template over all of them
 * without naming them again. The lists hold types alone: no object is made, and nothing registers
 * itself at run time. Both are kept by hand. A new answer class needs its header here and a place
 * in All, and one in Cached too if the cache keeps it; every type in Cached also stands in All,
 * though the compiler does not check that.
 */
#pragma once

// The classes that the game server's answers are read as: those that the app's requests declare.

#include "connector/chat/ChatThread.h"
#include "connector/commerce/CommerceDetails.h"
#include "connector/commerce/CommerceResponses.h"
#include "connector/commerce/CommerceWallet.h"
#include "connector/commerce/PurchaseHistory.h"
#include "connector/friends/FriendRequests.h"
#include "connector/messages/Response.h"
#include "connector/settings/PresenceRequests.h"
#include "connector/settings/Settings.h"
#include "connector/users/SessionUser.h"
#include "connector/users/User.h"
#include "connector/users/UserImageRequests.h"
#include "connector/users/UserStateRequests.h"
#include "gameserver/model/achievements/Achievement.h"
#include "gameserver/model/configuration/GameConfiguration.h"
#include "gameserver/model/games/CacheableGameLists.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/games/GameBoard.h"
#include "gameserver/model/games/GameList.h"
#include "gameserver/model/games/GameResponse.h"
#include "gameserver/model/settings/VorlexSettings.h"
#include "gameserver/model/statistics/OpponentStats.h"
#include "gameserver/model/statistics/RankingWrapper.h"
#include "gameserver/model/statistics/UserStatistic.h"
#include "gameserver/model/teams/Team.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "gameserver/model/teams/TeamResult.h"
#include "gameserver/model/tournaments/Tournament.h"
#include "gameserver/model/users/VorlexSessionUser.h"
#include "gameserver/model/users/VorlexUser.h"

namespace Fuzz {

// A pack of types to walk through. ForEach folds over the comma operator, so the calls run from
// left to right in the listed order, on the same visitor object, and an empty list makes none. For
// TypeList<Game, Team> the visitor runs for Game, then for Team. Its call operator must be a
// template without parameters, such as []<class T>() { ... }, and must compile for every listed
// type. Results are dropped, and an exception skips the types that remain.
template <class... Types>
struct TypeList {
    /// Calls `visit.template operator()<T>()` for each type.
    template <class Visit>
    static void ForEach(Visit&& visit)
    {
        (visit.template operator()<Types>(), ...);
    }
};

namespace Answers {
using namespace TessaroConnector;
using namespace Vantorra;

using All = TypeList<Achievement, AchievementList, CacheableChatThread, CacheableChatThreadOverviewList,
                     CacheableFriendshipList, CacheableGameLists, CommerceConsumeBundleResponse,
                     CommerceConsumeProductBatchResponse, CommerceDetails, CommerceWallet, CommerceWalletsResponse,
                     ExchangeRate, Game, GameBoard, GameConfiguration, GameList, GameResponse,
                     GetMultipleBalancesResponse, OnlineStatusResponse, OpponentStatsList, PurchaseHistory,
                     RankingWrapper, Response, SessionUser, Settings, Team, TeamLeague, TeamResult, Tournament, User,
                     UserImageUpload, UserList, UserStateResponse, UserStatistic, UserStatistics, VorlexSessionUser,
                     VorlexSettings, VorlexUser, VorlexUserList, WalletAndInventoryUpdateResponse>;

/// Those of them that the cache keeps.
using Cached = TypeList<Achievement, AchievementList, CacheableChatThread, CacheableChatThreadOverviewList,
                        CacheableFriendshipList, CommerceDetails, CommerceWallet, CommerceWalletsResponse, Game,
                        GameConfiguration, GameList, OpponentStatsList, RankingWrapper, Team, TeamLeague, Tournament,
                        User, UserStatistic, UserStatistics, VorlexUserList>;
} // namespace Answers

} // namespace Fuzz
