#pragma once

#include "connector/cache/TessaroCache.h"
#include "connector/push/RequestObservableHandler.h"

namespace TessaroConnector {

/// A request observer whose owner hears only of changes: failures and "CACHE_OK" are ignored, the rest is cached.
template <QueueableRequest RequestClass, CacheEntryClass Answer = typename RequestClass::Answer>
class CachedRequestObservableHandler : public RequestObservableHandler<RequestClass, Answer> {
    using Base = RequestObservableHandler<RequestClass, Answer>;

public:
    using typename Base::Interval;
    using typename Base::RequestGenerator;
    using typename Base::ResponseReceiver;

    /// Returns the stored answer, or null.
    using CacheReader = std::function<std::shared_ptr<Answer>()>;

    CachedRequestObservableHandler(QueueExecutor& queue, TessaroCache& cache, ClientPushHandler& pushHandler,
                                   std::optional<ObservablePath> prefix, RequestGenerator generator,
                                   ResponseReceiver receiver, CacheReader cacheRecivier,
                                   std::optional<Interval> minimumNotifyInterval = std::nullopt)
        : Base(queue, pushHandler, std::move(prefix), std::move(generator), std::move(receiver), minimumNotifyInterval)
        , m_cache(cache)
        , m_cacheRecivier(std::move(cacheRecivier))
    {
    }

    CachedRequestObservableHandler& SetCacheRecivier(CacheReader cacheRecivier)
    {
        m_cacheRecivier = std::move(cacheRecivier);
        return *this;
    }

    [[nodiscard]] std::shared_ptr<Answer> GetCachedEntry() const
    {
        return m_cacheRecivier ? m_cacheRecivier() : nullptr;
    }

protected:
    [[nodiscard]] RequestClass GenerateRequest(const RequestGenerator& generator, const ObservablePath& path) override
    {
        RequestClass request = Base::GenerateRequest(generator, path);
        request.CopyCacheKeys(GetCachedEntry());
        return request;
    }

    void ReceiveResponse(const ResponseReceiver& receiver, const ObservablePath& path,
                         const std::shared_ptr<Answer>& response) override
    {
        if (response && !response->IsCacheOk())
            Base::ReceiveResponse(receiver, path, m_cache.DoCache(response));
    }

private:
    TessaroCache& m_cache;
    CacheReader m_cacheRecivier;
};

} // namespace TessaroConnector
