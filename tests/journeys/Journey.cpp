#include "tests/journeys/Journey.h"

#include "framework/navigation/NavigationManager.h"

namespace Testing {

using namespace Engine;
using Framewell::NavigationManager;

Journey::Journey()
{
    BackendLink::Connect(resources, backend);
}

Journey::~Journey()
{
    CloseApp();
}

void Journey::LaunchApp()
{
    m_app.emplace(OpenWindow());
}

void Journey::CloseApp()
{
    m_app.reset();
    CloseWindow();
}

void Journey::RestartApp()
{
    CloseApp();
    RestartRun();
    LaunchApp();
}

void Journey::SwitchToDevice(const QString& name)
{
    deviceSettings.dataDirectory = TemporaryPath(name);
    RestartApp();
}

QString Journey::TopScreen()
{
    return NavigationManager::Instance()->CurrentView()->Item()->objectName();
}

testing::AssertionResult Journey::Reaches(const QString& screenName, Seconds patience)
{
    const auto isThere = [&] { return TopScreen() == screenName && !NavigationManager::Instance()->IsRunningAction(); };
    if (Eventually(isThere, patience))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "On top is " << TopScreen().toStdString()
                                       << ", showing: " << TextsInView().join(" | ").toStdString();
}

} // namespace Testing
