// A file of the connector's encrypted store that holds an answer the cache keeps, for each class of such answers. The
// input is the file's JSON, which the target encrypts as the store does.

#include "connector/cache/TessaroCache.h"
#include "connector/store/FilePersistence.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "gameserver/model/MemberListSerializer.h"
#include "gameserver/model/games/GameListCacheSerializer.h"
#include "gameserver/model/teams/TeamLeagueListCacheSerializer.h"
#include "tests/fuzz/AnswerTypes.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

#include <QDir>

namespace {

using namespace TessaroConnector;
using namespace Vantorra;

QString EmptyDirectory()
{
    const QString path = Fuzz::Device::Get().File("store");
    QDir(path).removeRecursively();
    return path;
}

/// The store over a directory of its own, which holds only what the target writes.
struct Store {
    Store()
    {
        cache.RegisterCacheSerializer<GameList>(std::make_unique<GameListCacheSerializer>());
        cache.RegisterCacheSerializer<TeamLeague>(std::make_unique<TeamLeagueListCacheSerializer>());
        cache.RegisterCacheSerializer<UserStatistics>(
            std::make_unique<MemberListSerializer<UserStatistics, UserStatistic>>(&UserStatistics::statistics,
                                                                                  "userStatisticCacheKeys", "%1"));
        cache.RegisterCacheSerializer<AchievementList>(
            std::make_unique<MemberListSerializer<AchievementList, Achievement>>(&AchievementList::achievement,
                                                                                 "achievementCacheKeys", "%1"));
    }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(files.GetPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            Fuzz::Fail("a file of the store cannot be written");
    }

    FilePersistence files{EmptyDirectory(), Keys::SharedKey()};
    TessaroCache cache{files};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray sealed = Encryption::Encrypt(input, Keys::SharedKey(), Keys::StoreIV());
    Store store;
    Fuzz::Answers::Cached::ForEach([&]<class T> {
        store.Write(TessaroCache::GenerateCacheKey<T>("1"), sealed);
        std::ignore = store.cache.GetCacheEntry<T>("1");
    });
    return 0;
}
