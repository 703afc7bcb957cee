/*
 * Checks how plain text with emoji and rich text become labels with pictures. SetUp loads one
 * screen of labels that differ in how they deal with a lack of width, and most tests find theirs
 * by name. PicturesIn and EmojiIn read back what a label shows. The emoji list, the parser and the
 * rich text are also called directly, and the last test drives an EmojiImage without a label.
 */
#include "framework/emoji/EmojiDB.h"
#include "framework/emoji/EmojiImage.h"
#include "framework/emoji/EmojiParser.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizeRich.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Texts : public UiTest {
protected:
    void SetUp() override
    {
        // The escapes for the heart stay as written in this raw string and are decoded by QML.
        LoadScreens(R"(AppScreen { id: root; ScrollColumn {
            anchors.fill: parent
            Label { objectName: "free" }
            Label { objectName: "elided"; width: 200 }
            Label { objectName: "shrunk"; width: 200; shrinks: true }
            Label { objectName: "wrapped"; width: 300; wraps: true }
            Label { objectName: "centred"; width: 592; wraps: true; centered: true }
            Label { text: "Written in the layout \u2764\uFE0F"; opacity: 0.5 }
            Label { text: "Written in the layout" }
            Button { objectName: "button"; width: 300 }
        } })");
    }

    static std::vector<Picture*> PicturesIn(Label* label)
    {
        // Layout comes before the search, so that the pictures and their sizes belong to the
        // latest text. Hidden pictures are dropped afterwards and do not count.
        LayOutNow(label);
        auto pictures = GetComponentsInChildren<Picture>(label);
        std::erase_if(pictures, std::not_fn(&QQuickItem::isVisible));
        return pictures;
    }

    // The cast to a reference throws for a Picture that is no EmojiImage, so use this on labels
    // that hold emoji alone.
    static QStringList EmojiIn(Label* label)
    {
        QStringList codes;
        for (Picture* picture : PicturesIn(label))
            codes.append(dynamic_cast<EmojiImage&>(*picture).GetEmoji()->shortCode);
        return codes;
    }
};

TEST_F(Texts, EverydayEmojiAreOnePictureEach)
{
    auto* label = Find<Label>("free");
    label->SetText("a😀b🤣👍🏽🇸🇪1️⃣❤️👨‍👩‍👧 1# ©");
    EXPECT_THAT(EmojiIn(label),
                ElementsAre("1f600", "1f923", "1f44d-1f3fd", "1f1f8-1f1ea", "31-fe0f-20e3", "2764-fe0f",
                            "1f468-200d-1f469-200d-1f467"));

    // Joined in a way that the font does not know.
    label->SetText("🐶\u200D🚗");
    EXPECT_EQ(EmojiIn(label).size(), 2);
}

TEST_F(Texts, TheLatestTextWinsAlsoWhileInactive)
{
    auto* label = Find<Label>("free");
    SetActive(label, false);
    EmojiTextExtension::DoEmojiText(label, "Ann 😀");
    // The lone half of a surrogate pair, the ideographic comma and the clef are dropped, which
    // leaves "Bo" and the dog.
    EmojiTextExtension::DoEmojiText(label, "Bo" + QString(QChar(0xD83D)) + "、𝄞🐶");
    SetActive(label, true);
    EXPECT_EQ(label->Text(), "Bo🐶");
    EXPECT_THAT(EmojiIn(label), ElementsAre("1f436"));

    EmojiTextExtension::DoEmojiText(label, "");
    EXPECT_THAT(EmojiIn(label), testing::IsEmpty());
    EXPECT_EQ(label->width(), 0);
}

TEST_F(Texts, WithoutTheFontAllIsPlain)
{
    EXPECT_FALSE(EmojiDB("No such font").IsEmoji("😀"));
    const auto pieces = ParseEmoji("a😀", nullptr);
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces[0].text, "a😀");
}

TEST_F(Texts, APlayersTextIsNeverMarkup)
{
    // An argument is taken literally: the tags in it stay text, and its {1} is not filled with the
    // 5.
    const QString name = "<size=99><lt></b><img src='x'>{1}";
    // The colour has its alpha last, 0x80 = 128, whereas QColor's own text form puts it first. The
    // unknown tag at the end stays text, and the sprite's name is cut at the quote.
    const RichText text =
        LocalizeRich("<b>{0}</b> has <color=#FF000080>{1}</color>{2}<a>", name, 5, RichText::Sprite("1\">"));
    EXPECT_EQ(text.ToPlainText(), name + " has 5<a>");

    const auto spans = text.Spans();
    // The five are the bold name, " has ", the red 5, the sprite and the unknown tag.
    ASSERT_EQ(spans.size(), 5);
    EXPECT_TRUE(spans[0].isBold && !spans[0].size);
    EXPECT_FALSE(spans[1].isBold);
    EXPECT_EQ(spans[2].color, QColor(255, 0, 0, 128));
    EXPECT_EQ(spans[3].sprite, "1");
}

TEST_F(Texts, PicturesAreElidedShrunkAndWrappedWithTheirText)
{
    const QString text = "Maya 😀 and 🐶 Olof 🎉🇸🇪";
    for (const char* name : {"free", "elided", "shrunk", "wrapped"})
        Find<Label>(name)->SetText(text);
    Find<Label>("wrapped")->SetText(text + " 👍🏽 1️⃣ 👨‍👩‍👧 " + text);
    Find<Label>("centred")->SetRichText(
        RichText("Great!").Sized(60).Bold() + "\nYou won " + RichText("150").Colored(Qt::yellow) + RichText::Sprite("1")
        + RichText::Sprite("6") + RichText::Sprite("8") + RichText::Sprite("play-icon"));
    GetComponentInChildren<Label>(Find("button"))->SetRichText("Buy 20 " + RichText::Sprite("1"));
    Screenshot("rich-text");

    // The text has 4 emoji, the flag counting as one. "wrapped" holds it twice with 3 more
    // between, 4 + 3 + 4 = 11. Eliding leaves one picture in view, while shrinking keeps all 4,
    // only smaller.
    for (const auto& [name, count] : {std::pair{"free", 4}, {"elided", 1}, {"shrunk", 4}, {"wrapped", 11}}) {
        auto* label = Find<Label>(name);
        const auto pictures = PicturesIn(label);
        EXPECT_EQ(pictures.size(), count) << name;
        for (const Picture* picture : pictures)
            EXPECT_TRUE(label->boundingRect().contains(QRectF(picture->position(), picture->size()))) << name;
    }
    EXPECT_GT(Find("wrapped")->height(), 2.5 * Find("free")->height());
    EXPECT_LT(PicturesIn(Find<Label>("shrunk"))[0]->width(), PicturesIn(Find<Label>("free"))[0]->width());
}

TEST_F(Texts, AnImageWithSeveralFramesPlaysThemInOneLoop)
{
    EmojiImage image;
    image.SetSprites(QList<QImage>(9));
    image.SetPlaying(true);
    // The starting frame is read, not taken to be 0. Each step of 0.1 seconds then shows the next
    // frame.
    const int first = image.CurFrame();
    for (int frame = 0; frame < 3; ++frame)
        Step(0.1s);
    EXPECT_EQ(image.CurFrame(), first + 3);

    // Stopped, the image stays at 1 for half a second, long enough for five frames if it still
    // played.
    image.GotoAndStop(1);
    Wait(0.5s);
    EXPECT_EQ(image.CurFrame(), 1);
}

} // namespace
} // namespace Framewell
