// A game server's answer, read as each class that an answer can be, as the request queue reads it; then the figures
// that the app works out from some of them, which turn the server's numbers into others.

#include "connector/wire/Tessaro.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "teams/games/ChooseOpponentController.h"
#include "tests/fuzz/AnswerTypes.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using namespace Vantorra;
using TessaroConnector::JsonError;
using TessaroConnector::Tessaro;

/// As the shop takes a catalogue and prices ink by it.
void PriceInk(const CommerceDetails& details)
{
    auto products = details.products.Items();
    std::erase(products, nullptr);
    CommerceMethods::allProducts() = std::move(products);
    std::ignore = CommerceMethods::GetMaximumInkLevel();
    std::ignore = CommerceMethods::CostToRefillInkBottle();
    std::ignore = CommerceMethods::GetInkMultiplier();
    for (const auto& product : CommerceMethods::allProducts()) {
        std::ignore = CommerceMethods::MissingInkForProduct(product);
        std::ignore = CommerceMethods::AdjustProduct(product);
    }
    CommerceMethods::allProducts() = {};
}

/// As the choice of an opponent shows what each team game would win.
void ShowWinnings(const TeamResult& result)
{
    for (const auto& game : result.games) {
        if (game)
            std::ignore = Vorlex::ChooseOpponentController::WinFigure(game->betAmount, game->odds);
    }
}

template <class T>
void Read(std::string_view text)
{
    Fuzz::Refusing<JsonError>([&] {
        const std::shared_ptr<T> answer = Tessaro::DeserializeResponse<T>(text);
        if constexpr (std::is_same_v<T, CommerceDetails>)
            PriceInk(*answer);
        if constexpr (std::is_same_v<T, TeamResult>)
            ShowWinnings(*answer);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get().StartGameServer();
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Answers::All::ForEach([&]<class T> { Read<T>(text); });
    return 0;
}
