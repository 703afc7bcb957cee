/*
 * Runs the host against the local backend. A change of device moves the data directory first, so
 * that the restart after it reads that device's files.
 */
#include "tests/support/gameserver/LiveBackendTest.h"

namespace Testing {

using namespace Vantorra;

LiveBackendTest::LiveBackendTest()
{
    // The backend's address and keys must be in the environment before Restart starts the host.
    BackendLink::Connect(resources, backend);
    Restart();
}

void LiveBackendTest::Register(const QString& name)
{
    UserMethods::RegisterUser(name, "password", std::nullopt, {});
    Settle();
    EXPECT_TRUE(UserMethods::IsLoggedIn()) << "The registration failed";
}

void LiveBackendTest::Settle()
{
    EXPECT_TRUE(Eventually([] { return VantorraHost::QueueExecutor().IsIdle(); })) << "The queue does not come to rest";
}

void LiveBackendTest::Restart()
{
    RestartRun();
    VantorraHost::InitVantorra("en_US");
}

void LiveBackendTest::SwitchToDevice(const QString& name)
{
    deviceSettings.dataDirectory = TemporaryPath(name);
    Restart();
    if (UserMethods::CanAutologin()) {
        UserMethods::AutoLogin();
        Settle();
    }
}

} // namespace Testing
