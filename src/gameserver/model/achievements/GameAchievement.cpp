#include "gameserver/model/achievements/GameAchievement.h"

#include <algorithm>

namespace Vantorra {
namespace {

using enum GameAchievement;

struct Member {
    GameAchievement kind;
    const char* name;
};

constexpr Member kMembers[]{
    {Unknown, "Unknown"},
    {ULTIMATE, "ULTIMATE"},
    {FANTASTICFOUR, "FANTASTICFOUR"},
    {SPEEDSTER, "SPEEDSTER"},
    {GLOBETROTTER, "GLOBETROTTER"},
    {CHALLENGE, "CHALLENGE"},
    {BOOKWORM, "BOOKWORM"},
    {DABOMB, "DABOMB"},
    {NOLIMIT, "NOLIMIT"},
    {TOPNOTCH, "TOPNOTCH"},
    {LEMON, "LEMON"},
    {TIE, "TIE"},
    {JUGGERNAUT, "JUGGERNAUT"},
    {CLOSECALL, "CLOSECALL"},
    {HOOKED, "HOOKED"},
    {CHECKMATE, "CHECKMATE"},
    {NOTNOW, "NOTNOW"},
    {UNDERDOG, "UNDERDOG"},
    {DICTIONARY, "DICTIONARY"},
    {FRIENDLY, "FRIENDLY"},
    {NOOB, "NOOB"},
    {ONFIRE, "ONFIRE"},
    {DISTANCE, "DISTANCE"},
    {SWEETSIXTEEN, "SWEETSIXTEEN"},
};

} // namespace

std::optional<QString> NameOf(GameAchievement kind)
{
    const auto* member = std::ranges::find(kMembers, kind, &Member::kind);
    return member == std::end(kMembers) ? std::nullopt : std::optional<QString>(member->name);
}

std::optional<GameAchievement> GameAchievementNamed(const QString& name)
{
    const auto* member = std::ranges::find_if(kMembers, [&](const Member& each) { return name == each.name; });
    return member == std::end(kMembers) ? std::nullopt : std::optional(member->kind);
}

} // namespace Vantorra
