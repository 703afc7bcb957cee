#include "tests/journeys/Journey.h"

#include "connector/queue/PersistedRequests.h"
#include "gameserver/api/host/VantorraHost.h"

#include <algorithm>

namespace Testing {

Journey::Journey()
    : backend(Platform::DesktopStore::PublicKeyOf(StoreKeyFile()).toStdString())
{
    UseServer(QString::fromStdString(backend.EnvironmentFile().string()), QString::fromStdString(backend.ApiUrl()),
              StoreKeyFile());
    BackendLink::CatchUp(backend);
}

void Journey::DealALongWordNext(int language)
{
    backend.DealNext(language, [](const Backend::GameBoard& board) {
        return std::ranges::any_of(board.words,
                                   [](const std::string& word) { return QString::fromStdString(word).size() >= 6; });
    });
}

int Journey::RoundsWaitingToBeSent()
{
    const auto stored = Vantorra::VantorraHost::Persistence().Get(
        TessaroConnector::QueueExecutor::PersistedRequestKey, std::make_shared<TessaroConnector::PersistedRequests>());
    return int(std::ranges::count_if(stored->Requests,
                                     [](const auto& request) { return request->URI().endsWith("playRound"); }));
}

} // namespace Testing
