/*
 * Turns a player's moves into two texts and back, and answers small questions about language, chat
 * and login. EncodeMoves and EncodeMoveTimes walk the moves in the same order, so the nth time
 * belongs to the nth move. DecodeMoves reverses both with the help of ReadDigits and
 * ReadSequences, each of which yields nothing for malformed text.
 */
#include "gameserver/model/games/GameHelper.h"

#include "gameserver/api/users/UserMethods.h"

#include <QStringList>

#include <algorithm>

namespace Vantorra {
namespace {

constexpr int kHexadecimal = 16;

// Dutch, Danish and Swedish have had their dictionaries revised.
constexpr int kFirstRevisedLanguage = 2;
constexpr int kLastRevisedLanguage = 4;

/// Empty unless the whole text is hexadecimal.
std::vector<int> ReadDigits(const QString& text)
{
    std::vector<int> digits;
    for (const QChar character : text) {
        bool isDigit = false;
        digits.push_back(QStringView(&character, 1).toInt(&isDigit, kHexadecimal));
        if (!isDigit)
            return {};
    }
    return digits;
}

std::vector<GameRoundMove> ReadSequences(std::span<const int> digits)
{
    std::vector<GameRoundMove> moves;
    while (!digits.empty()) {
        // A digit of 0 to 15 stands for 1 to 16 tiles, so each pass consumes at least two digits
        // and the loop ends.
        const std::size_t tileCount = digits.front() + 1;
        // The length digit itself counts in the size: 301 announces four tiles but has three
        // digits in all, so everything is discarded.
        if (tileCount >= digits.size())
            return {};
        const auto tiles = digits.subspan(1, tileCount);
        moves.push_back({.Sequence = {tiles.begin(), tiles.end()}});
        digits = digits.subspan(1 + tileCount);
    }
    return moves;
}

} // namespace

QString GameHelper::EncodeMoves(std::span<const GameRoundMove> moves)
{
    QString text;
    for (const GameRoundMove& move : moves) {
        // Tiles 0, 1, 5 and 10 become 3015A. Lengths must be 1 to 16 and tiles 0 to 15, or a
        // number would not fit one digit.
        text += QString::number(std::ssize(move.Sequence) - 1, kHexadecimal);
        for (const int tile : move.Sequence)
            text += QString::number(tile, kHexadecimal);
    }
    return text.toUpper();
}

QString GameHelper::EncodeMoveTimes(std::span<const GameRoundMove> moves)
{
    QStringList times;
    for (const GameRoundMove& move : moves)
        times.append(QString::number(move.TimeOffset));
    return times.join(',');
}

std::vector<GameRoundMove> GameHelper::DecodeMoves(const OptionalText& encodedMoves,
                                                   const OptionalText& encodedMoveTimes)
{
    std::vector<GameRoundMove> moves = ReadSequences(ReadDigits(encodedMoves.value_or(QString())));
    const QStringList times = encodedMoveTimes ? encodedMoveTimes->split(',') : QStringList();
    // A different count leaves the offsets at 0, whereas a matching count with one unreadable time
    // drops every move.
    if (times.size() != std::ssize(moves))
        return moves;

    for (qsizetype index = 0; index < times.size(); ++index) {
        bool isNumber = false;
        moves[index].TimeOffset = times[index].toInt(&isNumber);
        if (!isNumber)
            return {};
    }
    return moves;
}

int GameHelper::GetDictionaryVersionForLanguage(int language)
{
    return language >= kFirstRevisedLanguage && language <= kLastRevisedLanguage ? 2 : 1;
}

int GameHelper::GetNumberOfUnreadChatMessages(const std::optional<GameChatConversation>& chatConversation)
{
    // Asks for the player directly, so that without a login the count is 0 instead of an
    // exception.
    const auto player = UserMethods::Player();
    if (!chatConversation || !player)
        return 0;
    return static_cast<int>(std::ranges::count_if(chatConversation->messages, [&](const GameChatMessage& line) {
        return !line.read && line.sender != player->userId;
    }));
}

std::shared_ptr<VorlexSessionUser> GameHelper::GetLoggedInUserWithError()
{
    auto player = UserMethods::Player();
    if (!player)
        throw std::logic_error("Not loggedin (Vantorra.UserMethods.Player) returned null");
    return player;
}

} // namespace Vantorra
