// The round that the device keeps in the connector's store while it is played, as the app takes it up again after a
// restart: read from the store, its board made, and each of its words spelt and scored on that board. The input is
// the file's JSON, which the target encrypts as the store does. A board that was made is kept again as the app keeps
// it, and what it keeps makes the same board.

#include "game/round/KeptRound.h"
#include "connector/store/FilePersistence.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "game/rules/Board.h"
#include "gameserver/api/Methods.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using namespace Vorlex;

/// The player whose round every input is.
constexpr qint64 kPlayer = 1;

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fuzz::Fail("a file of the store cannot be written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get().StartGameServer();
    auto& store = dynamic_cast<TessaroConnector::FilePersistence&>(Vantorra::Methods::Persistence());
    const QString name = "kept_round_" + QString::number(kPlayer);
    std::ignore = store.Remove(name);
    store.RemoveSetAside();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    Write(store.GetPath(name),
          TessaroConnector::Encryption::Encrypt(input, TessaroConnector::Keys::SharedKey(),
                                                TessaroConnector::Keys::StoreIV()));

    const std::shared_ptr<KeptRound> kept = KeptRounds::Of(kPlayer);
    const std::shared_ptr<Board> board = kept ? kept->MakeBoard() : nullptr;
    if (!board)
        return 0;
    for (const KeptMove& move : kept->moves) {
        std::ignore = board->WordForSequence(move.tiles);
        std::ignore = board->TotalScoreForSequence(move.tiles);
    }

    KeptRound again = *kept;
    again.KeepBoard(*board);
    const std::shared_ptr<Board> remade = again.MakeBoard();
    if (!remade)
        Fuzz::Fail("the board that a kept round made is refused once it is kept again");
    KeptRound third = again;
    third.KeepBoard(*remade);
    if (third.letters != again.letters || third.bonuses != again.bonuses || remade->words != board->words)
        Fuzz::Fail("a kept board makes another board");
    return 0;
}
