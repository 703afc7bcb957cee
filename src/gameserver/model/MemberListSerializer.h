#pragma once

#include "connector/cache/TessaroCache.h"
#include "framework/core/Debug.h"
#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// Stores a list as the cache identifiers of its members, and each member as an entry of its own.
template <class Whole, class Member>
class MemberListSerializer : public TessaroConnector::CacheSerializer {
public:
    using Members = List<std::shared_ptr<Member>> Whole::*;

    /// `missingWarning` is a format that takes the identifier of a member that has gone from the cache.
    MemberListSerializer(Members members, const char* storedName, const char* missingWarning)
        : m_members(members)
        , m_storedName(storedName)
        , m_missingWarning(missingWarning)
    {
    }

    [[nodiscard]] TessaroConnector::JsonObject Serialize(const CachedResponse& answer,
                                                         TessaroConnector::TessaroCache& cache) override
    {
        std::vector<QString> identifiers;
        for (const auto& member : dynamic_cast<const Whole&>(answer).*m_members) {
            cache.PutCacheEntry(member);
            identifiers.push_back(member->CacheIdentifier());
        }
        TessaroConnector::JsonObject stored;
        stored.Set(m_storedName, identifiers);
        return stored;
    }

    [[nodiscard]] std::shared_ptr<CachedResponse> DeSerialize(const TessaroConnector::JsonObject& stored,
                                                              TessaroConnector::TessaroCache& cache) override
    {
        auto whole = std::make_shared<Whole>();
        auto& members = ((*whole).*m_members).Edit();
        for (const QString& identifier : stored.Get<List<QString>>(m_storedName)) {
            if (auto member = cache.GetCacheEntry<Member>(identifier))
                members.push_back(std::move(member));
            else
                Framewell::Debug::LogWarning(QString(m_missingWarning).arg(identifier));
        }
        return whole;
    }

private:
    Members m_members;
    const char* m_storedName;
    const char* m_missingWarning;
};

} // namespace Vantorra
