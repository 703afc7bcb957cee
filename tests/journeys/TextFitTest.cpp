/*
 * Loads small QML scenes and checks the lines that TextMisfits returns for them. A table of cases
 * drives the first test: its scenes either fit or have a single misfit, whose message is compared
 * in part. The second test covers what must stay out of the result: a misfit with an allowance, a
 * text scrolled partly out of its list and a text hidden by an opaque face.
 */
#include "tests/journeys/TextFit.h"
#include "tests/support/SceneTest.h"

namespace Testing {
namespace {

struct FitCase {
    const char* what;
    const char* qml;    ///< the texts, in a column of the scene 600 units wide
    const char* misfit; ///< what the check says, in part; empty when everything fits
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its description; without
// it a failure would show the struct's raw bytes.
void PrintTo(const FitCase& fit, std::ostream* out)
{
    *out << fit.what;
}

const FitCase kFitCases[] = {
    {"texts apart", R"(Text { text: "Nytt spel"; font.pixelSize: 26 }
                       Text { text: "Poäng: 12"; font.pixelSize: 26 }
                       Text { width: 300; text: "Alla ord på brädet räknas"; wrapMode: Text.Wrap; font.pixelSize: 26 })",
     ""},
    {"an elided text", R"(Text { width: 160; text: "Añade las 30 gotas de tinta"; elide: Text.ElideRight })",
     "cut short: \"Añade las 30 gotas de tinta\""},
    {"a card that clips", R"(Rectangle { width: 120; height: 60; clip: true; Text { text: "PUNTI DELLA SETTIMANA" } })",
     "cut by Rectangle in Texts: \"PUNTI DELLA SETTIMANA\""},
    {"a card that it runs past",
     R"(Item { width: 600; height: 60
               Card { width: 300; height: 60 } Text { x: 150; text: "PUNTI DELLA SETTIMANA"; font.pixelSize: 22 } })",
     "runs past its card, Card in Texts: \"PUNTI DELLA SETTIMANA\""},
    {"the window's edge", R"(Text { x: 520; text: "Στείλε το Vorlex στους φίλους" })",
     "cut by the window's edge: \"Στείλε το Vorlex στους φίλους\""},
    {"a page of a list that holds it", R"(ListView { width: 300; height: 60; orientation: ListView.Horizontal
                                              model: 1; delegate: Item { width: 320; height: 60
                                                  Text { x: 250; text: "1500 monete"; font.pixelSize: 26 } } })",
     "cut by the edge of ListView in Texts: \"1500 monete\""},
    {"two texts over each other", R"(Item { width: 600; height: 40
                                        Text { text: "POSIZIONE SETTIMANA"; font.pixelSize: 22 }
                                        Text { x: 150; text: "PUNTI"; font.pixelSize: 22 } })",
     "\"POSIZIONE SETTIMANA\" in Texts overlaps \"PUNTI\""},
    {"two texts with no gap",
     R"(Row { Text { text: "Verloren"; font.pixelSize: 26 } Text { text: "0"; font.pixelSize: 26 } })",
     "\"Verloren\" in Texts touches \"0\""},
    {"a text under an icon", R"(Item { width: 600; height: 40
                                   Text { text: "Verloren: 0"; font.pixelSize: 26 }
                                   Text { x: 40; text: "forum"; font { family: "Material Icons"; pixelSize: 32 } } })",
     "\"Verloren: 0\" in Texts overlaps the icon \"forum\""},
    {"a word broken where it wraps",
     R"(Text { width: 140; text: "Μελανοδοχείο"; wrapMode: Text.Wrap; font.pixelSize: 26 })", "word broken (Μελανοδ"},
    {"a label shrunk to fit",
     R"(Text { width: 120; text: "SALVA SUL DISPOSITIVO"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8
               font.pixelSize: 26 })",
     "shrunk to"},
};

class TextFit : public SceneTest, public testing::WithParamInterface<FitCase> { };

TEST_P(TextFit, IsSaidOfEachTextThatDoesNotFit)
{
    // The column's objectName ends up in the messages as "in Texts", so the expected strings in
    // the table depend on it.
    LoadScene(QString(R"(Column { objectName: "Texts"; width: 600; spacing: 20; %1 })").arg(GetParam().qml),
              {"Vorlex.Ui"});
    const QStringList misfits = TextMisfits(Find("Texts"));
    if (QString(GetParam().misfit).isEmpty()) {
        EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
    } else {
        // An assertion that ends the test here, as misfits[0] below must not be read from an empty
        // list.
        ASSERT_EQ(misfits.size(), 1) << misfits.join('\n').toStdString();
        EXPECT_THAT(misfits[0].toStdString(), testing::HasSubstr(GetParam().misfit));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFit, testing::ValuesIn(kFitCases));

class TextFitAllowed : public SceneTest { };

TEST_F(TextFitAllowed, LeavesAMisfitThatIsAllowedATextScrolledPartlyOutOfItsListAndOneUnderACard)
{
    // The raw string needs its own delimiter because the texts contain )", which would end a plain
    // one. The Rectangle is drawn after "Rémi (bot)" and covers it, but holds "Saga (bot)", which
    // therefore still counts as seen.
    LoadScene(R"qml(Column { objectName: "Texts"; width: 600
        Text { objectName: "PlayerName"; width: 100; text: "Ein sehr langer Name"; elide: Text.ElideRight }
        Flickable { width: 600; height: 40; contentHeight: 400; contentY: 20
                    Text { text: "Half of me is scrolled away"; font.pixelSize: 30 } }
        Item { width: 600; height: 60
               Text { text: "Rémi (bot)"; font.pixelSize: 30 }
               Rectangle { width: 600; height: 60; Text { x: 10; text: "Saga (bot)"; font.pixelSize: 30 } } } })qml");
    const QList<FitAllowance> allowed = {{"PlayerName", Misfit::Cut, "a name from outside, in a row with no room"}};
    EXPECT_TRUE(TextMisfits(Find("Texts"), allowed).isEmpty())
        << TextMisfits(Find("Texts"), allowed).join('\n').toStdString();
    // The same scene without the allowance shows that only the elided name depended on it; the
    // other two texts are left out by the check itself.
    const QStringList misfits = TextMisfits(Find("Texts"));
    ASSERT_EQ(misfits.size(), 1) << misfits.join('\n').toStdString();
    EXPECT_THAT(misfits[0].toStdString(), testing::HasSubstr("Ein sehr langer Name"));
}

} // namespace
} // namespace Testing
