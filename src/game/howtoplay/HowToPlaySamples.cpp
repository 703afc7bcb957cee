/*
 * Takes the board and the traced word from the tutorial board of the app's language, so the pages
 * match the guided round. The bonus word comes from a table of its own.
 */
#include "game/howtoplay/HowToPlaySamples.h"

#include "framework/localization/LocalizationManager.h"
#include "game/tutorial/TutorialBoards.h"

#include <array>

namespace Vorlex {
namespace {

using Language = BoardConstants::Language;

const TutorialBoard& Board()
{
    return TutorialBoards::ForLanguage(int(Framewell::LocalizationManager::LanguageInApp()));
}

} // namespace

QString HowToPlaySamples::boardLetters() const
{
    const Language language = Framewell::LocalizationManager::LanguageInApp();
    QString letters;
    for (const char16_t code : Board().grid.tiles) {
        // A code that the language's letters do not include is shown as it is.
        const BoardConstants::Letter* letter = BoardConstants::FindLetter(language, code);
        letters += QChar(letter ? letter->display : code);
    }
    return letters;
}

QVariantList HowToPlaySamples::tracedPath() const
{
    QVariantList path;
    for (const int tile : Board().secondWordIDs)
        path.append(tile);
    return path;
}

QString HowToPlaySamples::bonusWord() const
{
    // By language index; each shows the four bonus kinds on one tile apiece.
    static constexpr std::array<const char16_t*, BoardConstants::kLanguages.size()> kWords{
        u"WORD", u"RUTE", u"SPEL", u"SPIL", u"SPEL", u"WORT", u"LEER",
        u"MOTS", u"JOGO", u"GARA", u"ИГРА", u"OYUN", u"ΛΕΞΗ",
    };
    // The words must stay in the order of the language index, and a new language needs its own
    // entry. As an unsigned number, a negative index would also fail the range check and give the
    // first word.
    const auto index = std::size_t(Framewell::LocalizationManager::LanguageInApp());
    return QString::fromUtf16(index < kWords.size() ? kWords[index] : kWords[0]);
}

} // namespace Vorlex
