/*
 * Starts the backend with the public key of the device's store key file, then points the device at
 * it.
 */
#include "tests/journeys/Journey.h"

namespace Testing {

Journey::Journey()
    : backend(Platform::DesktopStore::PublicKeyOf(StoreKeyFile()).toStdString())
{
    UseServer(QString::fromStdString(backend.EnvironmentFile().string()), QString::fromStdString(backend.ApiUrl()),
              StoreKeyFile());
    BackendLink::CatchUp(backend);
}

} // namespace Testing
