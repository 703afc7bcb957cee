#include "backend/progress/Levels.h"

#include "backend/accounts/Users.h"
#include "backend/games/PlayedRound.h"
#include "backend/shop/MoneyJson.h"
#include "backend/shop/Wallets.h"

namespace Backend {

Levels::Levels(const Json& table)
{
    int total = 0;
    for (const Json& entry : table.at("levels")) {
        total += entry.at("deltaXP").get<int>();
        Level& level = m_levels.emplace_back(Level{.maximumExperience = total});
        for (const Json& reward : entry.at("rewards"))
            level.rewards.push_back(reward.at("price"));
    }
}

int Levels::ExperienceFor(int level) const
{
    return level <= 1 ? 0 : m_levels.at(level - 2).maximumExperience + 1;
}

void Levels::Reward(World& world, UserId player, const PlayedRound& played) const
{
    User user = Users::Get(world, player);
    // A stored level beyond the table is read as its end, so that it still names a level.
    user.level = std::clamp(user.level, 1, static_cast<int>(m_levels.size()));
    user.experience = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{user.experience} + played.experience, m_levels.back().maximumExperience));
    Wallets::Credit(world, player, {Currency::Ink, played.ink});

    // One level a round at most, as the app reckons it: it shows one level-up screen.
    if (user.level < std::ssize(m_levels) && user.experience >= ExperienceFor(user.level + 1)) {
        ++user.level;
        for (const Money& reward : m_levels[user.level - 1].rewards)
            Wallets::Credit(world, player, reward);
    }
    Users::Save(world, user);
}

} // namespace Backend
