// A file of the connector's encrypted store that holds an answer the cache keeps. The first line of the input names
// the class of the answer, one of those that the cache keeps; the rest is the file's JSON, which the target encrypts
// as the store does.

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

#include <QFile>

namespace {

using namespace TessaroConnector;
using namespace Vantorra;

/// The store of one class of answers, over a directory of its own that lasts for the run, so that an input costs
/// only what reading it costs: the file is written anew, read, and what was set aside of it is cleared.
struct Store {
    explicit Store(const QString& directory)
        : files(directory, Keys::SharedKey())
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

    template <class T>
    void Read(const QByteArray& sealed)
    {
        const QString name = TessaroCache::GenerateCacheKey<T>("1");
        std::ignore = files.Remove(name);
        QFile file(files.GetPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(sealed) != sealed.size())
            Fuzz::Fail("a file of the store cannot be written");
        file.close();
        std::ignore = cache.GetCacheEntry<T>("1");
        files.RemoveSetAside();
    }

    FilePersistence files;
    TessaroCache cache{files};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device& device = Fuzz::Device::Get();
    static std::vector<std::unique_ptr<Store>> stores;
    const auto [className, json] = Fuzz::SplitLine(Fuzz::Text(data, size));
    std::size_t index = 0;
    Fuzz::Answers::Cached::ForEach([&]<class T> {
        if (index == stores.size())
            stores.push_back(std::make_unique<Store>(device.File("cache-" + QString::number(index))));
        Store& store = *stores[index++];
        if (T::kClassName == className) {
            const QByteArray file(json.data(), qsizetype(json.size()));
            store.Read<T>(Encryption::Encrypt(file, Keys::SharedKey(), Keys::StoreIV()));
        }
    });
    return 0;
}
