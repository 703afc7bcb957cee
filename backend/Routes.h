#pragma once

#include "backend/core/Types.h"

/// Each topic enters its requests into the router from its own `…Routes.cpp`.
namespace Backend {

void AddAccountRoutes(Router& router);
void AddPeopleRoutes(Router& router);
void AddSettingsRoutes(Router& router, const World& world);
void AddGameRoutes(Router& router);
void AddGameListRoutes(Router& router);
void AddTeamRoutes(Router& router);
void AddTeamGameRoutes(Router& router);
void AddTournamentRoutes(Router& router);
void AddStatisticsRoutes(Router& router);
void AddAchievementRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddPushRoutes(Router& router);
void AddHelpDeskRoutes(Router& router, const World& world);

} // namespace Backend
