/*
 * Checks what the cache stores from server answers, under which class, and what it gives back when
 * the server says that nothing has changed. Most tests open a new TessaroCache over the fixture's
 * store for each step, so whatever carries over between steps lives in the store. Restart goes
 * further and leaves only what is on disk. Crowd and its serializer stand for a list that is
 * stored as ids and put together again from its members' entries.
 */
#include "connector/cache/TessaroCache.h"
#include "connector/commerce/CommerceResponses.h"
#include "connector/settings/EventRequests.h"
#include "connector/users/SessionUser.h"
#include "tests/connector/ConnectorTest.h"

#include <gmock/gmock.h>

namespace TessaroConnector {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list that caches its members one by one and is stored as their ids.
struct Crowd : CachedResponse {
    List<std::shared_ptr<User>> users;

    QString CacheIdentifier() const override { return "all"; }
    void ExtraCache(TessaroCache& cache) override
    {
        // Each member gets an entry of its own and is replaced by what the cache returns, so the
        // list and the entries share the same objects.
        for (auto& user : users)
            user = cache.DoCache(user);
    }

    TESSARO_RECORD(Crowd, CachedResponse, users)
};

// Stores only the members' ids and relies on Crowd::ExtraCache having cached the members
// themselves. Reading looks each id up again in the stored order; an id without an entry leaves a
// null pointer in the list.
struct CrowdSerializer : CacheSerializer {
    JsonObject Serialize(const CachedResponse& answer, TessaroCache&) override
    {
        std::vector<qint64> ids;
        for (const auto& user : static_cast<const Crowd&>(answer).users)
            ids.push_back(user->userId);
        return JsonObject().Set("ids", ids);
    }

    std::shared_ptr<CachedResponse> DeSerialize(const JsonObject& stored, TessaroCache& cache) override
    {
        auto crowd = std::make_shared<Crowd>();
        for (const qint64 id : stored.Get<std::vector<qint64>>("ids"))
            crowd->users.push_back(cache.GetCacheEntry<User>(id));
        return crowd;
    }
};

class Cache : public ConnectorTest {
protected:
    template <class T>
    std::shared_ptr<T> CacheAnswer(std::string_view json)
    {
        return TessaroCache(*store).DoCache(Tessaro::DeserializeResponse<T>(json));
    }
};

TEST_F(Cache, TheStatusDecidesWhatIsStoredAndWhatComesBack)
{
    // CACHE_OK stands for an unchanged answer: the cache returns the stored entry in place of this
    // one, or null if it has none.
    constexpr char kUnchanged[] = R"({"status":"CACHE_OK","currency":1})";
    EXPECT_EQ(CacheAnswer<CommerceWallet>(R"({"status":"ERROR","currency":1})")->status, "ERROR");
    // Still null after the answer before it, which shows that an answer with status ERROR is
    // handed back but not stored.
    EXPECT_EQ(CacheAnswer<CommerceWallet>(kUnchanged), nullptr);

    // A status that is absent or null counts as success: the answer is stored and its status
    // filled in.
    for (const char* json :
         {R"({"status":"OK","currency":1})", R"({"currency":1})", R"({"status":null,"currency":1})"}) {
        const auto fresh = CacheAnswer<CommerceWallet>(json);
        EXPECT_TRUE(fresh->status.has_value());
        // This compares pointers: the very object that was just cached comes back, not an equal
        // copy.
        EXPECT_EQ(CacheAnswer<CommerceWallet>(kUnchanged), fresh) << json;
    }
    // Three answers for the same currency leave a single key, so each replaced the one before.
    EXPECT_THAT(store->Keys(), ElementsAre("cache_CommerceWallet_CommerceWallet_1"));
}

TEST_F(Cache, AnAnswerIsStoredUnderItsOwnClass)
{
    // From here on a User in an answer is created as a SessionUser, and the entry is filed under
    // that class. Looking it up as User therefore finds nothing.
    Tessaro::AddTypeTransition<User, SessionUser>();
    CacheAnswer<User>(R"({"userId":7,"email":"a@b.test"})");
    Restart();

    TessaroCache cache(*store);
    EXPECT_EQ(cache.GetCacheEntry<User>(7), nullptr);
    ASSERT_TRUE(cache.GetCacheEntry<SessionUser>(7));
    EXPECT_EQ(cache.GetCacheEntry<SessionUser>(7)->email, "a@b.test");
    cache.ClearCacheEntry<SessionUser>(7);
    EXPECT_EQ(cache.GetCacheEntry<SessionUser>(7), nullptr);
}

TEST_F(Cache, AListWithASerializerIsRebuiltFromTheEntriesOfItsMembers)
{
    // Serializers belong to one cache object and not to the store, so each newly opened cache has
    // to register its own.
    const auto openCache = [this] {
        TessaroCache cache(*store);
        cache.RegisterCacheSerializer<Crowd>(std::make_unique<CrowdSerializer>());
        return cache;
    };
    openCache().DoCache(Tessaro::DeserializeResponse<Crowd>(R"({"users":[{"userId":2},{"userId":1}]})"));
    Restart();

    TessaroCache cache = openCache();
    const auto crowd = cache.GetCacheEntry<Crowd>("all");
    // Stops here if the list or its first member is missing, since the lines below dereference
    // them.
    ASSERT_TRUE(crowd && crowd->users.size() == 2 && crowd->users[0]);
    // The pointers must match: the list holds the same objects as the members' own entries, and in
    // the order 2, 1 in which they were sent.
    EXPECT_THAT(crowd->users, ElementsAre(cache.GetCacheEntry<User>(2), cache.GetCacheEntry<User>(1)));

    // Changes the stored object in place, so that the ids are text and not a list. The entry must
    // then read as absent and not throw.
    store->Get<JsonObject>("cache_Crowd_all")->Set("ids", "damaged");
    EXPECT_EQ(cache.GetCacheEntry<Crowd>("all"), nullptr);
}

TEST_F(Cache, ClearingTakesThePersistedRequestsAndTheDamagedCopiesToo)
{
    CacheAnswer<User>(R"({"userId":7})");
    queue->QueueRequest(RequestRegisterEvents());
    ASSERT_TRUE(store->Contains(QueueExecutor::PersistedRequestKey));
    // Moving the first file aside and queueing again leaves both a damaged copy and a current file
    // for Clear to remove.
    store->SetAside(QueueExecutor::PersistedRequestKey);
    queue->QueueRequest(RequestRegisterEvents());
    ASSERT_EQ(DamagedCopies(QueueExecutor::PersistedRequestKey).size(), 1);
    TessaroCache(*store).Clear();
    EXPECT_THAT(store->Keys(), IsEmpty());
    // The damaged copies have hidden names, so the listing must include those to prove that the
    // folder is empty.
    EXPECT_THAT(QDir(storePath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), IsEmpty());
    EXPECT_EQ(CacheAnswer<User>(R"({"status":"CACHE_OK","userId":7})"), nullptr);
}

TEST_F(Cache, ClearingTheEntriesLeavesThePersistedRequests)
{
    CacheAnswer<User>(R"({"userId":7})");
    queue->QueueRequest(RequestRegisterEvents());
    // Unlike Clear, this removes only the cached answers; requests still waiting to be sent must
    // survive it.
    TessaroCache(*store).ClearEntries();
    EXPECT_THAT(store->Keys(), ElementsAre(QueueExecutor::PersistedRequestKey));
    EXPECT_EQ(CacheAnswer<User>(R"({"status":"CACHE_OK","userId":7})"), nullptr);
}

} // namespace

} // namespace TessaroConnector
