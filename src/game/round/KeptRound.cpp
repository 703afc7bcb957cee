/*
 * Turns a board into storable texts and back, checks the values of a stored round, and keeps
 * rounds in the device's store by player. KeepBoard fills the fields from which MakeBoard later
 * builds the board again. Of, Keep and Forget reach the same entry, through a name made from the
 * player's id.
 */
#include "game/round/KeptRound.h"

#include "framework/core/Debug.h"
#include "game/round/AbstractGameController.h"
#include "game/round/RoundFeats.h"
#include "game/rules/Board.h"
#include "game/rules/FileReader.h"
#include "game/rules/board/GridTexts.h"
#include "gameserver/api/Methods.h"
#include "gameserver/model/games/Game.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using TessaroConnector::JsonError;
using GameMode = AbstractGameController::GameMode;

namespace {

/// Far beyond any round that boosters or a development setting can make.
constexpr int kLongestRound = 60 * 60 * 1000;

// The text completes the message: "that round" gives "a kept round cannot have that round".
void Require(bool holds, const char* what)
{
    if (!holds)
        throw JsonError(std::string("a kept round cannot have ") + what);
}

// StartKeeping keeps no practice or tutorial round, so a stored one in such a mode is refused.
bool IsKeptMode(int mode)
{
    return mode == int(GameMode::NormalGame) || mode == int(GameMode::TournamentMode)
        || mode == int(GameMode::TeamPlayMode);
}

// With 3 bits, 0 to 7 pass and 8 does not. The shift is on an int, so bits has to stay below 31.
bool IsMask(int mask, std::size_t bits)
{
    return mask >= 0 && mask < (1 << bits);
}

bool IsTile(int id)
{
    return id >= 0 && id < BoardConstants::nbrOfTiles;
}

std::vector<std::string> InUtf8(const std::vector<QString>& texts)
{
    std::vector<std::string> converted;
    for (const QString& text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

std::vector<QString> FromUtf8(const auto& texts)
{
    std::vector<QString> converted;
    for (const std::string& text : texts)
        converted.push_back(QString::fromStdString(text));
    return converted;
}

QString NameOf(qint64 player)
{
    return "kept_round_" + QString::number(player);
}

} // namespace

// Null means that the board cannot be had again, upon which TakeUpKeptRound forgets the round.
std::shared_ptr<Board> KeptRound::MakeBoard() const
{
    // A seeded board has only the dictionary of the stored language to go by.
    const bool isSeeded = words.empty();
    if (isSeeded && BoardConstants::LanguageForIndex(language) != FileReader::StoredLanguage())
        return nullptr;

    auto board = std::make_shared<Board>();
    if (const auto refusal = board->GenerateBoard(language, InUtf8(bonuses), InUtf8(letters), InUtf8(words))) {
        Framewell::Debug::LogWarning(QString::fromStdString(std::string(refusal->message)));
        return nullptr;
    }
    // Read only once the board has been accepted, so a refused one costs no reading.
    if (isSeeded)
        FileReader::ReadDictionary();
    return board;
}

void KeptRound::KeepBoard(const Board& board)
{
    // Board::language is static, so this keeps the language in force at the time of the call.
    language = int(Board::language);
    letters = FromUtf8(LetterTexts(board));
    bonuses = FromUtf8(BonusTexts(board));
    words = FromUtf8(board.words);
}

void KeptRound::OnRead() const
{
    Require(owner > 0, "no player");
    Require(IsKeptMode(mode), "that game mode");
    Require(round >= 0 && round < Vantorra::Game::kRoundCount, "that round");
    Require(BoardConstants::IsLanguageIndex(language), "that language");
    // The letters must fill the board exactly, while there may be fewer bonuses than tiles.
    Require(letters.size() == BoardConstants::nbrOfTiles && bonuses.size() <= BoardConstants::nbrOfTiles, "that board");
    // Nothing left is valid, as a round is also kept when its time runs out. No more may be left
    // than the length, since RestoreKeptRound takes the difference as the seconds already played.
    Require(length > 0 && length <= kLongestRound && left >= 0 && left <= length && ticks >= 0, "that time");
    for (const KeptMove& move : moves) {
        Require(!move.tiles.empty() && move.tiles.size() <= BoardConstants::nbrOfTiles
                    && std::ranges::all_of(move.tiles, IsTile) && move.time >= 0,
                "that move");
    }
    // An infinite distance would pass the test against 0, hence the separate test for a finite
    // one.
    Require(wrongWords >= 0 && std::isfinite(swipeDistance) && swipeDistance >= 0 && experience >= 0 && ink >= 0
                && waitingExperience >= 0,
            "that result");
    Require(slotTime >= 0 && slotWords >= 0 && IsMask(usedTiles, BoardConstants::nbrOfTiles)
                && IsMask(speedGoals, RoundFeats::kSpeedGoals.size()),
            "those feats");
}

namespace KeptRounds {

std::shared_ptr<KeptRound> Of(qint64 player)
{
    TessaroConnector::IPersistence& store = Vantorra::Methods::Persistence();
    const QString name = NameOf(player);
    // Having no kept round is ordinary and gives null without a warning; an entry that gives no
    // round, or one of another owner, is logged and set aside.
    if (!store.Contains(name))
        return nullptr;
    if (auto kept = store.Get<KeptRound>(name); kept && kept->owner == player)
        return kept;
    Framewell::Debug::LogWarning("The kept round cannot be read, and is set aside");
    store.SetAside(name);
    return nullptr;
}

// The name comes from the round's owner, which has to be set before the first call.
void Keep(const std::shared_ptr<KeptRound>& round)
{
    Vantorra::Methods::Persistence().Put(NameOf(round->owner), round);
}

void Forget(qint64 player)
{
    Vantorra::Methods::Persistence().Remove(NameOf(player));
}

} // namespace KeptRounds

} // namespace Vorlex
