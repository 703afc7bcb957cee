/*
 * Connects and disconnects the rules through one shared Restart, to which the destructor passes
 * empty callbacks.
 */
#include "game/rules/RulesScope.h"

#include "game/rules/Board.h"

#include <utility>

namespace Vorlex {
namespace {

void Restart(FileReader::Services services, BoardConstants::Localizer localizer)
{
    FileReader::SetServices(std::move(services));
    BoardConstants::SetLocalizer(std::move(localizer));
    // Has to follow SetServices, whose storedLanguage callback it asks; without one, index 0
    // decides.
    Board::language = FileReader::StoredLanguage();
    Board::Seed(0);
}

} // namespace

RulesScope::RulesScope(FileReader::Services services, BoardConstants::Localizer localizer)
{
    Restart(std::move(services), std::move(localizer));
}

RulesScope::~RulesScope()
{
    Restart({}, {});
}

} // namespace Vorlex
