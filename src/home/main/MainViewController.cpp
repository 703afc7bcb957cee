#include "home/main/MainViewController.h"

#include "gameserver/api/games/GameMethods.h"

namespace Vorlex {

void MainViewController::Open()
{
    Framewell::NavigationManager::Instance()->SetViewControllerAsRoot(Get().View());
}

void MainViewController::Refresh()
{
    Vantorra::GameMethods::GetAllGameLists();
}

} // namespace Vorlex
