#pragma once

#include "connector/messages/CachedResponse.h"
#include "connector/messages/RequestEnvelope.h"

/// The own members of a request class, which also has an `APIAttribute` named `kApi`:
///
///     struct RequestExchangeRate : Request<ExchangeRate> {
///         static constexpr APIAttribute kApi{.uri = "commerce/exchangeRate", .description = "..."};
///         OptionalText purchaseCurrency;
///
///         TESSARO_REQUEST(RequestExchangeRate, purchaseCurrency)
///     };
#define TESSARO_REQUEST(Class, ...)                                                                                    \
    [[nodiscard]] ::TessaroConnector::APIAttribute GetAttribute() const override                                       \
    {                                                                                                                  \
        return kApi;                                                                                                   \
    }                                                                                                                  \
    TESSARO_RECORD(Class, RequestBase, __VA_ARGS__)

namespace TessaroConnector {

/// The base of every operation on the backend; `T` is the type of its answer.
template <class T>
struct Request : RequestEnvelope {
    using Answer = T;
    using RequestBase = RequestEnvelope;

    // Lets subclasses in other namespaces write the name without qualification.
    using APIAttribute = TessaroConnector::APIAttribute;
};

/// A request that the server may answer with a short note that the cached answer still holds.
template <class T>
struct CacheableRequest : Request<T> {
    using RequestBase = CacheableRequest;

    OptionalText status;
    OptionalText cacheKey;
    OptionalText cacheTimestamp;

    /// Tells the server which answer is held. With none held, nothing changes.
    CacheableRequest& CopyCacheKeys(const std::shared_ptr<const CachedResponse>& cached)
    {
        if (cached) {
            cacheKey = cached->cacheKey;
            cacheTimestamp = cached->cacheTimestamp;
        }
        return *this;
    }

    TESSARO_RECORD(CacheableRequest, RequestEnvelope, status, cacheKey, cacheTimestamp)
};

template <class R>
concept QueueableRequest = std::derived_from<R, RequestEnvelope> && DeclaredRecord<R> && requires
{
    R::kApi;
};

} // namespace TessaroConnector
