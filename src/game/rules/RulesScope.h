#pragma once

#include "game/rules/BoardConstants.h"
#include "game/rules/FileReader.h"

namespace Vorlex {

/// Connects the rules to an app for as long as it lives, starting in the stored language. Afterwards all their
/// process-wide state is as it was at the start of the process.
class RulesScope {
public:
    explicit RulesScope(FileReader::Services services, BoardConstants::Localizer localizer = {});
    ~RulesScope();

    RulesScope(const RulesScope&) = delete;
    RulesScope& operator=(const RulesScope&) = delete;
};

} // namespace Vorlex
