#pragma once

#include "game/rules/BoardConstants.h"
#include "game/rules/dictionary/WordGraph.h"
#include "game/rules/solver/SolvedWord.h"

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Backend {

/// A board as the app gets it: sixteen letters, sixteen bonus kinds, and all its words in dictionary form.
struct GameBoard {
    std::vector<std::string> board;
    std::vector<std::string> bonus;
    std::vector<std::string> words;
};

/// Deals and solves boards. A language's files are read when it is first played; that throws when they are missing.
class BoardMaker {
public:
    explicit BoardMaker(std::filesystem::path resourceDirectory);

    /// A board from the language's seed list, with the bonus tiles of `round` (0 to 2).
    [[nodiscard]] GameBoard Deal(int language, int round, std::mt19937& random);

    /// The words of a dealt board with their best paths, each spelled as the tiles show it.
    [[nodiscard]] std::vector<Vorlex::SolvedWord> Solve(int language, const GameBoard& board);

private:
    struct Files {
        Vorlex::WordGraph dictionary;
        std::vector<std::int64_t> seeds;
    };

    const Files& FilesOf(Vorlex::BoardConstants::Language language);

    std::filesystem::path m_resourceDirectory;
    std::map<Vorlex::BoardConstants::Language, Files> m_files;
};

} // namespace Backend
