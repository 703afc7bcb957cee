/*
 * Provides a fixed board for each language, with two words and the tile ids that trace them. The
 * table is built on the first request and then lives until the program ends, so references and
 * views into it stay valid. Look-ups go by language index, either a given one or the stored one.
 */
#include "game/tutorial/TutorialBoards.h"

#include "connector/environment/FilePersistantManager.h"

#include <array>

namespace Vorlex::TutorialBoards {
namespace {

// Lists just the tiles that carry a bonus; Make marks the others as plain.
struct Bonus {
    int id;
    char16_t kind;
};

// The words are kept as views and not copied, so their text must outlive the board, as string
// literals do. The ids are moved in.
TutorialBoard Make(std::u16string_view letters, std::array<int, BoardConstants::nbrOfTiles> points,
                   std::initializer_list<Bonus> bonuses, std::string_view firstWord, std::vector<int> firstWordIDs,
                   std::string_view secondWord, std::vector<int> secondWordIDs)
{
    TutorialBoard board{.firstWord = firstWord,
                        .secondWord = secondWord,
                        .firstWordIDs = std::move(firstWordIDs),
                        .secondWordIDs = std::move(secondWordIDs)};
    // Letter n goes to tile n. The copy does not check the length, so a board must have exactly as
    // many letters as the grid has tiles.
    std::copy(letters.begin(), letters.end(), board.grid.tiles.begin());
    board.grid.points = points;
    // The plain kind must be filled in first, since the loop then overwrites single tiles. An id
    // outside the grid throws.
    board.grid.bonus.fill(BoardConstants::kPlainTile);
    for (const Bonus& bonus : bonuses)
        board.grid.bonus.at(bonus.id) = bonus.kind;
    return board;
}

// By language index. Russian, Turkish and Greek tiles are in those languages' letter codes.
const std::array<TutorialBoard, BoardConstants::kLanguages.size()>& Boards()
{
    // An entry's place is its language index. A missing entry would still compile and leave the
    // last language with empty words. The ids, not the text, tie a word to its tiles: GAME is 9,
    // 5, 8, 13, where the English letters have G, A, M and E. In Russian, tiles 0 to 3 hold I, D,
    // R, A and the word reads ИГРА, so text and tile letters cannot be compared directly.
    static const std::array<TutorialBoard, BoardConstants::kLanguages.size()> boards{
        Make(u"WORDCASEMGIZTEBP", {4, 1, 1, 2, 4, 1, 1, 1, 3, 3, 1, 10, 1, 1, 4, 4},
             {{4, 'T'}, {6, 'V'}, {11, 'D'}, {12, 'V'}, {14, 'W'}, {15, 'T'}}, "WORD", {0, 1, 2, 3}, "GAME",
             {9, 5, 8, 13}),
        Make(u"ORDMNLAELSINEKPA", {3, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 3, 4, 1},
             {{3, 'T'}, {4, 'T'}, {6, 'D'}, {11, 'V'}, {12, 'W'}, {13, 'V'}}, "ORD", {0, 1, 2}, "SPILL",
             {9, 14, 10, 5, 8}),
        Make(u"SPELEAOATRDOVUWE", {2, 4, 1, 3, 1, 2, 1, 1, 2, 2, 2, 1, 4, 2, 5, 1},
             {{4, 'D'}, {5, 'V'}, {7, 'T'}, {8, 'V'}, {13, 'W'}, {15, 'T'}}, "SPEL", {0, 1, 2, 3}, "WOORD",
             {14, 11, 6, 9, 10}),
        Make(u"ORDENOITKELPINSA", {2, 2, 2, 1, 1, 1, 3, 3, 3, 1, 2, 4, 3, 1, 2, 1},
             {{4, 'D'}, {5, 'V'}, {7, 'W'}, {9, 'V'}, {12, 'V'}, {15, 'T'}}, "ORD", {0, 1, 2}, "SPIL", {14, 11, 6, 10}),
        Make(u"ORDINELSOSPAUREL", {2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 4, 1, 3, 1, 1, 2},
             {{3, 'V'}, {4, 'T'}, {7, 'D'}, {12, 'W'}, {13, 'T'}, {15, 'V'}}, "ORD", {0, 1, 2}, "SPEL", {9, 10, 5, 6}),
        Make(u"WORTANESHILOESPU", {3, 2, 1, 4, 1, 1, 1, 1, 2, 1, 3, 2, 1, 1, 1, 1},
             {{4, 'D'}, {5, 'T'}, {7, 'V'}, {9, 'T'}, {11, 'W'}, {12, 'V'}, {15, 'T'}}, "WORT", {0, 1, 2, 3}, "SPIEL",
             {13, 14, 9, 6, 10}),
        Make(u"JUEGERAOALBNPATI", {8, 1, 1, 2, 1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 1, 1},
             {{4, 'T'}, {11, 'D'}, {14, 'W'}, {15, 'V'}}, "JUEGO", {0, 1, 2, 3, 7}, "PALABRA",
             {12, 13, 9, 6, 10, 5, 8}),
        Make(u"MOTARUESLJXEEOTI", {2, 1, 1, 1, 1, 1, 1, 1, 2, 8, 10, 1, 1, 1, 1, 1},
             {{3, 'T'}, {4, 'V'}, {7, 'D'}, {8, 'T'}, {13, 'W'}, {15, 'V'}}, "MOT", {0, 1, 2}, "JEUX", {9, 6, 5, 10}),
        Make(u"JOGOENVASALRIRPA", {10, 1, 3, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 3, 1},
             {{4, 'D'}, {5, 'T'}, {8, 'W'}, {12, 'V'}, {13, 'T'}}, "JOGO", {0, 1, 2, 3}, "PALAVRA",
             {14, 15, 10, 9, 6, 11, 7}),
        Make(u"GIOCENLOROSAPANC", {8, 1, 1, 2, 1, 3, 3, 1, 2, 1, 2, 1, 5, 1, 3, 2},
             {{4, 'T'}, {5, 'W'}, {10, 'D'}, {14, 'T'}, {15, 'V'}}, "GIOCO", {0, 1, 2, 3, 7}, "PAROLA",
             {12, 13, 8, 9, 6, 11}),
        Make(u"IDRALKEUAOLTHSCO", {1, 3, 2, 1, 2, 4, 2, 1, 1, 1, 2, 1, 5, 1, 1, 1},
             {{4, 'T'}, {6, 'V'}, {7, 'D'}, {8, 'W'}, {11, 'T'}, {12, 'V'}}, "ИГРА", {0, 1, 2, 3}, "СЛОВО",
             {13, 10, 15, 14, 9}),
        Make(u"OYUNZCAiuoMRSKEA", {2, 3, 2, 1, 4, 4, 1, 1, 3, 7, 2, 1, 2, 1, 1, 1},
             {{6, 'V'}, {7, 'W'}, {11, 'T'}, {14, 'D'}}, "OYUN", {0, 1, 2, 3}, "SÖZCÜK", {12, 9, 4, 5, 8, 13}),
        Make(u"LEeGXNIKIDSAPAIT", {3, 1, 10, 1, 8, 1, 1, 2, 1, 4, 1, 1, 2, 1, 1, 1},
             {{7, 'D'}, {10, 'W'}, {11, 'T'}, {15, 'V'}}, "ΛΕΞΗ", {0, 1, 2, 3}, "ΠΑΙΧΝΙΔΙ",
             {12, 13, 8, 4, 5, 6, 9, 14}),
    };
    return boards;
}

} // namespace

const TutorialBoard& ForLanguage(int languageIndex)
{
    // With 13 languages, 12 gives the last board, while 13 or -1 gives the first.
    const bool isOther = languageIndex >= 1 && languageIndex < int(Boards().size());
    return Boards()[isOther ? languageIndex : 0];
}

// Reads the stored language on each call, so letters, points and words fetched one by one belong
// together only while that setting stays the same.
const TutorialBoard& Current()
{
    return ForLanguage(TessaroConnector::FilePersistantManager::GetCurrentLanguage());
}

} // namespace Vorlex::TutorialBoards
