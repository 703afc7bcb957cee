#pragma once

#include "backend/core/Types.h"

#include <span>
#include <string>
#include <vector>

namespace Backend {

/// One of the made-up players who keep a lone person company.
struct SamplePlayer {
    UserId id = 0;
    std::string name;
    std::string socialId;
    int avatarId = 0;
    int level = 1;
    double skill = 0;           ///< From 0, a beginner, to 1.
    std::vector<int> languages; ///< Those in which the player has a past. Invited, they play any.
};

/// The entry of a table kept by language, or the first, English's, where the table has none for that language.
template <class Entry>
[[nodiscard]] const Entry& InLanguage(const std::vector<Entry>& byLanguage, int language)
{
    const bool listed = language >= 0 && static_cast<std::size_t>(language) < byLanguage.size();
    return byLanguage.at(listed ? static_cast<std::size_t>(language) : 0);
}

/// The table of sample players, and of what they say.
class SampleRoster {
public:
    explicit SampleRoster(const Json& table);

    [[nodiscard]] std::span<const SamplePlayer> All() const { return m_players; }
    /// Null for a person.
    [[nodiscard]] const SamplePlayer* Find(UserId id) const;
    /// What they say in a game in that language; English where the table has no lines for it.
    [[nodiscard]] std::span<const std::string> ChatLines(int language) const;

    /// Gives an account and a past to each who has none yet.
    void Enrol(World& world) const;

private:
    void InventPast(World& world, const SamplePlayer& player, int language) const;

    std::vector<SamplePlayer> m_players;
    std::vector<std::vector<std::string>> m_chatLines;   ///< By language.
    std::vector<std::vector<std::string>> m_recordWords; ///< By language.
};

} // namespace Backend
