/*
 * Traces words on the board and checks how the round answers them: with flying scores and
 * comments, with sounds and with a shake of the traced word. The sounds are read with Take(),
 * which also empties the list, so each check sees only what was played since the one before.
 */
#include "connector/environment/FilePersistantManager.h"
#include "game/sound/SoundPlayer.h"
#include "platform/engine/scene/Transform.h"
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using WordFeedbackTest = Testing::RoundTest;

TEST_F(WordFeedbackTest, QuickWordsAreAnsweredHalfASecondApart)
{
    StartRound(GameMode::NormalGame);
    TraceTiles(kOr);
    TraceTiles(kWord);
    TraceTiles(kWorsed);
    // All three words are traced before the first answer is checked, so the later answers have to
    // wait their turn, each shown half a second after the last.
    for (const auto& [score, comment] : {std::pair{"+2", ""}, {"+12", "GOOD!"}, {"+38", "AWESOME!!"}}) {
        EXPECT_EQ(TextOf("FlyingScore"), score);
        EXPECT_EQ(TextOf("WordComment"), comment);
        Screenshot(QString("round-feedback") + score);
        Wait(0.5s);
    }
    EXPECT_EQ(TextOf("WordScore"), "+38");
    TouchDown(TilePoints({5}).front());
    EXPECT_EQ(TextOf("WordScore"), "");
}

TEST_F(WordFeedbackTest, EveryTileAndVerdictHasItsSoundAndAWrongWordShakes)
{
    StartRound(GameMode::NormalGame);
    EXPECT_EQ(sounds.Take(), "start");
    // The order matters: the second WORD is a repeat only because the first one was found. The
    // verdict is the last sound, after the clicks of the tiles.
    for (const auto& [path, verdict] :
         {std::pair{kOr, "correct1"}, {kWord, "correct2"}, {kWorsed, "correct3"}, {kWord, "repeat"}}) {
        TraceTiles(path);
        EXPECT_EQ(sounds.Take().section(' ', -1), verdict);
    }

    // Nine tiles that spell no word: the click rises with each tile up to the seventh and then
    // stays there.
    TraceTiles({0, 1, 2, 3, 7, 6, 5, 4, 8});
    EXPECT_EQ(sounds.Take(), "click1 click2 click3 click4 click5 click6 click7 click7 click7 error");
    const QQuickItem* word = Find("TracedWord")->parentItem();
    EXPECT_GT(Engine::Offset(word).x(), 0);
    // A new stroke during the shake must still leave the word exactly in its place.
    TraceTiles({0});
    Wait(0.5s);
    EXPECT_EQ(Engine::Offset(word), QPointF());
}

TEST_F(WordFeedbackTest, WithTheSettingOffNothingSoundsUntilItIsSwitchedOn)
{
    TessaroConnector::FilePersistantManager::SetSoundOff();
    StartRound(GameMode::NormalGame);
    TraceTiles(kOr);
    EXPECT_EQ(sounds.Take(), "");

    SoundPlayer::Get().UnMute();
    TraceTiles(kOr);
    // The verdict is a repeat because OR was found while the sound was off.
    EXPECT_EQ(sounds.Take(), "click1 click2 repeat");
}

} // namespace
} // namespace Vorlex
