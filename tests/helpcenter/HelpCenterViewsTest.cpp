/*
 * Drives the help center by taps and back presses against a fake help desk, then compares the
 * texts on screen, the view on top, the recorded events and the number of requests that reached
 * the desk. The first fixture registers a small tree of categories, sections and articles in its
 * constructor, and a test that needs a failure or silence replaces one of those answers before the
 * page in question is loaded. That order matters, because a page that has arrived is shown again
 * without a new request. Later fixtures put a game scene under the help center, give it parts of a
 * game to hide, or add a second desk over TLS. The last test leaves the views out and races plain
 * downloads against aborts on the worker pool.
 */
#include "helpcenter/views/HelpCenterViews.h"
#include "helpcenter/VorlexQorCenter.h"
#include "helpcenter/content/QorWebClient.h"
#include "helpcenter/content/RequestManager.h"
#include "helpcenter/core/WorkerPool.h"
#include "helpcenter/elements/Bars.h"
#include "helpcenter/settings/QorCenterSettings.h"
#include "platform/native/Launcher.h"
#include "tests/helpcenter/HelpCenterTest.h"

#include <QSslSocket>
#include <QTcpServer>

namespace Testing {
namespace {

using namespace QorCenterTool;

constexpr auto kCategories = "categories.json";
// The ids in these paths match the ids in the answers: category 1 lists sections 7 and 8, so a tap
// on "Finding words" asks for sections/7/articles.json. Change an id in one place and the other
// has to follow.
const QString kPlaying = "categories/1/sections.json";
const QString kProgress = "categories/2/sections.json";
const QString kWords = "sections/7/articles.json";
const QString kPoints = "sections/8/articles.json";

class HelpCenterViews : public HelpCenterTest {
protected:
    HelpCenterViews()
    {
        desk.Answer(kCategories, 200, Categories({{1, "Playing a round"}, {2, "Progress"}}));
        desk.Answer(kPlaying, 200, Sections({{7, "Finding words"}, {8, "Points"}}));
        desk.Answer(kWords, 200,
                    Articles({{71, "How do I spell a word?", "<p>Slide from <strong>letter</strong> to letter.</p>"},
                              {72, "How long is a round?", "<p>Two minutes.</p>"}}));
        desk.Answer(kPoints, 200, Articles({{81, "How are words scored?", "<p>By their letters.</p>"}}));
    }

    // Goes from the category list to a loaded list of articles. Each text is awaited before it is
    // tapped, since the lists arrive by download. The function returns void because the ASSERT
    // macros need it; a failed one leaves this helper and not the test that called it.
    void OpenSection(const QString& category, const QString& section)
    {
        ASSERT_TRUE(UntilSees(category));
        Tap(category);
        ASSERT_TRUE(UntilSees(section));
        Tap(section);
        // The title of the section is itself one of the texts, so a size of 1 means that the view
        // is up but still empty. More than one means that the articles have arrived.
        ASSERT_TRUE(
            Until([] { return CurrentViewName() == "HelpCenterArticlesViewController" && CurrentTexts().size() > 1; }));
    }

    [[nodiscard]] static bool IsBackShown() { return Navigation().NavBar()->IsBackButtonShown(); }
};

// Walks the whole tree once and back again, then opens the help center a second time. The request
// counts at the end hold only if every page came from what was kept after the first visit.
TEST_F(HelpCenterViews, BrowsesDownToAnArticleAndBackAndReusesWhatItHas)
{
    Open();
    EXPECT_TRUE(QorCenter::IsOpen());
    EXPECT_EQ(Preloader().Text(), "Loading: Qor Center");
    ASSERT_TRUE(UntilSees("Progress"));
    EXPECT_EQ(CurrentTexts(), QStringList({"Qor Center", "Playing a round", "Progress"}));
    EXPECT_FALSE(Preloader().IsShown());
    EXPECT_FALSE(IsBackShown());
    Screenshot("help-categories");

    Tap("Playing a round");
    ASSERT_TRUE(UntilSees("Points"));
    EXPECT_EQ(CurrentTexts(), QStringList({"Playing a round", "Finding words", "Points"}));
    EXPECT_TRUE(IsBackShown());
    Screenshot("help-section");

    Tap("Finding words");
    ASSERT_TRUE(UntilSees("How long is a round?"));
    EXPECT_EQ(CurrentTexts(), QStringList({"Finding words", "How do I spell a word?", "How long is a round?"}));
    Tap("How do I spell a word?");
    Step();
    // Four texts are the section's title, the two article titles and the body of the opened
    // article. The body stands directly below its own title, hence index 2.
    EXPECT_EQ(CurrentTexts().size(), 4);
    EXPECT_THAT(CurrentTexts().at(2).toStdString(), testing::HasSubstr("letter"));
    Screenshot("help-article");

    PressBack();
    Step();
    EXPECT_EQ(CurrentViewName(), "HelpCenterSectionsViewController");
    Tap("Finding words");
    Step();
    // Shown again without asking, with every article closed.
    EXPECT_EQ(desk.Requests(kWords), 1);
    EXPECT_EQ(CurrentTexts().size(), 3);

    // From the articles, the button leads to the sections and the key from there to the
    // categories. One more press of the key on that first view closes the help center.
    Tap("HelpCenterBack");
    PressBack();
    Step();
    EXPECT_EQ(CurrentViewName(), "HelpCenterMainViewController");
    EXPECT_TRUE(QorCenter::IsOpen());
    PressBack();
    Step();
    EXPECT_FALSE(QorCenter::IsOpen());

    Open();
    // Compared without waiting for a download: after a close, the categories stand there as soon
    // as the help center opens again.
    EXPECT_EQ(CurrentTexts(), QStringList({"Qor Center", "Playing a round", "Progress"}));
    EXPECT_EQ(desk.Requests(kCategories), 1);
    EXPECT_EQ(desk.Requests(kPlaying), 1);

    // The sixth event comes from going back: the section list reports its opening again when it
    // returns to the top. Names are in lower case with underscores for blanks, while the question
    // mark of the article stays.
    EXPECT_THAT(events.mid(0, 6),
                testing::ElementsAre("main:open", "view_qor_center:open", "view_playing_a_round:open",
                                     "view_finding_words:open", "article_how_do_i_spell_a_word?:open",
                                     "view_playing_a_round:open"));
    EXPECT_TRUE(events.contains("main:close"));
}

TEST_F(HelpCenterViews, ADoubleTapOpensOrLeavesOneViewOnly)
{
    // The first visit loads the sections, so that the double tap below finds them at hand. With a
    // download in between, there would be nothing under the second tap yet.
    Open();
    ASSERT_TRUE(UntilSees("Progress"));
    Tap("Playing a round");
    ASSERT_TRUE(UntilSees("Points"));
    PressBack();
    Step();
    ASSERT_EQ(CurrentViewName(), "HelpCenterMainViewController");

    // Shown at once from what it has, the sections put their first one under the second tap.
    DoubleTap("Playing a round");
    Step();
    EXPECT_EQ(CurrentViewName(), "HelpCenterSectionsViewController");
    // The articles of "Finding words" have not been loaded so far, so a second tap that got
    // through would show up here as a request.
    EXPECT_EQ(desk.Requests(kWords), 0);

    // The back button stays where it is for the second tap.
    Tap("Finding words");
    ASSERT_TRUE(UntilSees("How long is a round?"));
    DoubleTap("HelpCenterBack");
    Step();
    EXPECT_EQ(CurrentViewName(), "HelpCenterSectionsViewController");
    EXPECT_TRUE(QorCenter::IsOpen());
}

// With one category there is nothing to choose, so the list of categories is passed over. The
// sections are then the first view: no back button is shown, and the back key closes the help
// center instead of uncovering a list with a single entry.
TEST_F(HelpCenterViews, ASingleCategoryOpensOnItsSectionsAndTheBackKeyClosesFromThere)
{
    desk.Answer(kCategories, 200, Categories({{1, "Playing a round"}}));
    Open();
    ASSERT_TRUE(UntilSees("Points"));
    EXPECT_EQ(CurrentViewName(), "HelpCenterSectionsViewController");
    EXPECT_FALSE(IsBackShown());
    PressBack();
    Step();
    EXPECT_FALSE(QorCenter::IsOpen());
}

// The second help center comes with another scene. The instance must remain the first one, the
// newcomer must be gone from its parent after a frame, and opening must be reported once, not once
// for each of the two.
TEST_F(HelpCenterViews, ASecondHelpCenterRemovesItselfAndTheFirstGoesOn)
{
    QorCenter* first = QorCenter::Instance();
    const QQuickItem* later = LoadScene(R"(Item { objectName: "Later"; HelpCenter {} })", {"Vorlex.HelpCenter"});
    Step();
    EXPECT_EQ(QorCenter::Instance(), first);
    EXPECT_TRUE(later->childItems().isEmpty());
    Open();
    ASSERT_TRUE(UntilSees("Progress"));
    EXPECT_EQ(events.count("main:open"), 1);
    QorCenter::Close();
    EXPECT_FALSE(QorCenter::IsOpen());
}

TEST_F(HelpCenterViews, AnAnswerThatCannotBeReadShowsTheErrorForFiveSecondsAndIsAskedForAgain)
{
    // Four ways to fail: an error status, JSON that breaks off, an id that is a string, and a list
    // where an object is expected. The last three arrive with status 200, so the content has to be
    // checked as well as the status.
    const std::vector<std::pair<int, QByteArray>> answers{{500, R"({"error": "InternalError"})"},
                                                          {200, "{\"categories\": [{\"id\": 1, "},
                                                          {200, R"({"categories": [{"id": "one"}]})"},
                                                          {200, "[]"}};
    // Counts the rounds. A failed answer is not kept, so each opening must add exactly one request
    // at the desk.
    int requests = 0;
    for (const auto& [status, body] : answers) {
        desk.Answer(kCategories, status, body);
        Open();
        ++requests;
        ASSERT_TRUE(Until([] { return Preloader().GetState() == PreloaderElement::PreloaderState::Error; }))
            << body.toStdString();
        EXPECT_TRUE(Sees("Error retrieving content"));
        if (requests == 1)
            Screenshot("help-error");
        EXPECT_EQ(CurrentTexts(), QStringList());
        // Brackets the five seconds: the error still stands after 4.9 and is gone after 5.1.
        Wait(4.9s);
        EXPECT_TRUE(Preloader().IsShown());
        Wait(0.2s);
        EXPECT_FALSE(Preloader().IsShown());
        QorCenter::Close();
        EXPECT_EQ(desk.Requests(kCategories), requests);
    }
    // After four failures a good answer must load as usual, which shows that no error state is
    // left behind.
    desk.Answer(kCategories, 200, Categories({{1, "Playing a round"}, {2, "Progress"}}));
    Open();
    EXPECT_TRUE(UntilSees("Progress"));
}

// A failure below the first view behaves differently from one on it: the help center returns to
// the sections instead of holding the error on screen for five seconds.
TEST_F(HelpCenterViews, AFailedListGoesBackAtOnceAndTheEarlierPageComesBackWhole)
{
    Open();
    // Loads one section's articles first, so that the articles view has a page to lose when the
    // next section fails.
    OpenSection("Playing a round", "Finding words");
    PressBack();
    Step();
    desk.Answer(kPoints, 404, {});
    Tap("Points");
    ASSERT_TRUE(Until([] { return CurrentViewName() == "HelpCenterSectionsViewController"; }));
    EXPECT_FALSE(Preloader().IsShown());

    // The articles view was cleared for the failed section; the first section is asked for again.
    Tap("Finding words");
    ASSERT_TRUE(UntilSees("How long is a round?"));
    EXPECT_EQ(CurrentTexts(), QStringList({"Finding words", "How do I spell a word?", "How long is a round?"}));
}

TEST_F(HelpCenterViews, ALateAnswerOrErrorOfAnEarlierRequestIsIgnoredAndASilentServerTimesOut)
{
    desk.StaySilent(kWords);
    desk.StaySilent("categories/9/sections.json");
    // A request made past the views, for a category that no view shows. Its state tells the test
    // when the silent desk has run into the time-out.
    auto direct = RequestManager::Instance().GetSections(9);
    Open();
    ASSERT_TRUE(UntilSees("Playing a round"));
    Tap("Playing a round");
    ASSERT_TRUE(UntilSees("Points"));
    Tap("Finding words");
    // This request stays unanswered as well. Leaving the view and opening "Points" puts another
    // page into the same kind of view, where a late result of the first request could do harm.
    EXPECT_TRUE(Sees("Loading: Finding words"));
    PressBack();
    Step();
    Tap("Points");
    ASSERT_TRUE(UntilSees("How are words scored?"));

    // The clock starts after the direct request was sent, so the time-out has to be longer than
    // the five seconds checked below by whatever has passed until here.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until([&] { return direct->State() == FutureState::Error; }, 12s));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
    // The articles' request was sent later than the direct one and so may end later. An idle pool
    // shows that it has ended too, and the frame after it gives its error the chance to reach the
    // views.
    ASSERT_TRUE(Until([] { return !WorkerPool::IsBusy(); }, 2s));
    Step();
    EXPECT_EQ(CurrentViewName(), "HelpCenterArticlesViewController");
    EXPECT_EQ(CurrentTexts(), QStringList({"Points", "How are words scored?"}));
}

TEST_F(HelpCenterViews, AFailureOfAViewTheUserHasLeftLeavesTheViewOnTopAlone)
{
    desk.StaySilent(kWords);
    Open();
    ASSERT_TRUE(UntilSees("Playing a round"));
    Tap("Playing a round");
    ASSERT_TRUE(UntilSees("Finding words"));
    Tap("Finding words");
    // Leaves the view only once the desk has the request. Otherwise the back key could come before
    // the download is under way, and there would be no failure to ignore.
    ASSERT_TRUE(Until([&] { return desk.Requests(kWords) == 1; }));
    PressBack();
    Step();
    ASSERT_EQ(CurrentViewName(), "HelpCenterSectionsViewController");

    // The articles' request times out while the sections are on top.
    ASSERT_TRUE(Until([] { return !WorkerPool::IsBusy(); }, 12s));
    Step();
    EXPECT_EQ(CurrentViewName(), "HelpCenterSectionsViewController");
    EXPECT_FALSE(Sees("Error retrieving content"));
    EXPECT_TRUE(Sees("Finding words"));
}

// The conversion turns the emphasis into bold coloured text and the end of the paragraph into a
// line break. Whatever other markup is left, here the upper-case IMG and the h2, is escaped, so
// that the text element shows it letter by letter and does not fetch the picture.
TEST_F(HelpCenterViews, ServerMarkupShowsAsTextAndOnlyTheConversionsEmphasisIsStyled)
{
    desk.Answer(kWords, 200,
                Articles({{71, "<b>Bold</b> <img src=x>",
                           R"(<p>Keep <em>this</em></p><IMG SRC="http://x/y.png"><h2>Tip</h2>)"}}));
    Open();
    OpenSection("Playing a round", "Finding words");
    ASSERT_TRUE(Sees("<b>Bold</b> <img src=x>"));
    Tap("<b>Bold</b> <img src=x>");
    Step();
    const QStringList texts = CurrentTexts();
    // The section's title, the article's title and the opened body, in this order.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(2),
              R"(Keep <b><font color="#000000">this</font></b><br>&lt;IMG SRC=&quot;http://x/y.png&quot;&gt;)"
              "&lt;h2&gt;Tip&lt;/h2&gt;");
}

TEST_F(HelpCenterViews, ClosingOrEndingTheAppDuringADownloadDoesNotWaitForIt)
{
    desk.StaySilent(kCategories);
    Open();
    ASSERT_TRUE(Until([&] { return desk.Requests(kCategories) == 1; }));
    EXPECT_TRUE(Sees("Loading: Qor Center"));
    Screenshot("help-loading");
    // The measured time covers both the close and the restart, so a wait for the download in
    // either of them would count.
    auto start = std::chrono::steady_clock::now();
    QorCenter::Close();
    EXPECT_FALSE(QorCenter::IsOpen());
    EXPECT_TRUE(events.contains("main:close"));
    RestartRun();
    // Waiting for the silent download would last its whole time-out; a busy machine may take a second or two anyway.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<float>(QorWebClient::TimeOutSeconds / 2));
    // Not being waited for does not mean being forgotten: the abandoned download must end soon as
    // well and free its worker.
    EXPECT_TRUE(Until([] { return !WorkerPool::IsBusy(); }, 3s));
}

// Stands in for the platform's launcher and collects the addresses instead of opening them.
// Constructing it is all that a test does to receive them, so it has to exist before the first tap
// on a link.
struct LinkCatcher : Platform::Launcher {
    std::optional<Platform::LaunchIntent> GetLaunchIntentForPackage(const QString&) const override { return {}; }
    void StartActivity(const Platform::LaunchIntent&) override { }
    void OpenUrl(const QString& url) override { opened.append(url); }
    void ShareText(const QString&, const QString&, const QString&) override { }
    QStringList opened;
};

TEST_F(HelpCenterViews, TheFooterWritesToSupportAndOpensTheSocialPages)
{
    LinkCatcher links;
    Open();
    ASSERT_TRUE(UntilSees("Progress"));
    Tap("HelpCenterContact");
    Tap("HelpCenterWebsite");
    ASSERT_EQ(links.opened.size(), 2);
    const QString mail = links.opened.at(0);
    // The body is escaped for a mail link: a colon becomes %3a, a line break %0a and a blank %20,
    // so "U:42", a new line and " V:" read U%3a42%0a%20V%3a.
    EXPECT_TRUE(mail.startsWith("mailto:support@vorlex.invalid?subject=Support%20request&body=U%3a42%0a%20V%3a"));
    EXPECT_TRUE(mail.endsWith("Username%3a%20ann%0a%0aPlease%2c%20describe%20your%20request%20below%3a%0a(type%20here)"
                              "%3a%0a%0a"))
        << mail.toStdString();
    EXPECT_EQ(links.opened.at(1), QorCenterSettings::SocialSettings()._websiteAddress);
    EXPECT_TRUE(events.contains("contact:open"));
    EXPECT_TRUE(events.contains("website:open"));

    // The setting is a reference and can be assigned in place. Without a name the whole line about
    // it is dropped, and the request text follows directly on the closing bracket.
    QorCenterSettings::Username() = QString();
    EXPECT_TRUE(ContactButtonElement::MailBody().contains("]\n\nPlease, describe"));
}

// A comma, a carriage return and a line feed each become one underscore. The comma before "_ink"
// therefore gives two in a row, and so does the pair of line end characters.
TEST(VorlexQorCenter, KeepsTheAnalyticsLineWhole)
{
    EXPECT_EQ(Vorlex::VorlexQorCenter::AnalyticsElement("article_coins,_ink\r\nand_chips"),
              "article_coins__ink__and_chips");
}

// Puts a button over the whole area beneath the help center and counts its clicks, so that a tap
// which falls through is noticed wherever it lands.
class HelpCenterOverGame : public HelpCenterTest {
protected:
    HelpCenterOverGame()
    {
        desk.Answer(kCategories, 200, Categories({{1, "Playing a round"}, {2, "Progress"}}));
        // Beneath the help center that the fixture has loaded.
        game = LoadScene(R"(Item {
            anchors.fill: parent
            z: -1
            property int taps: 0
            Button { objectName: "Beneath"; anchors.fill: parent; onClicked: parent.taps += 1 }
        })",
                         {"Vorlex.Ui"});
    }
    QQuickItem* game = nullptr;
};

// The first tap closes the help center, which leaves the game's button at the very place where the
// second one lands.
TEST_F(HelpCenterOverGame, TheSecondTapOnDoneDoesNotReachTheGame)
{
    Open();
    ASSERT_TRUE(UntilSees("Progress"));
    DoubleTap("HelpCenterDone");
    Step();
    EXPECT_FALSE(QorCenter::IsOpen());
    EXPECT_EQ(game->property("taps").toInt(), 0);
    // The counter-check: a later tap does reach the button, so the zero above does not come from a
    // button that cannot be clicked.
    Tap("Beneath");
    EXPECT_EQ(game->property("taps").toInt(), 1);
}

class HelpCenterCover : public HelpCenterTest {
protected:
    HelpCenterCover()
    {
        scene = LoadScene(R"(Item {
            anchors.fill: parent
            Item { id: board; objectName: "Board" }
            Item { id: banner; objectName: "Banner"; visible: false }
            VorlexQorCenter { hideObjects: true; objectsToHide: [board, banner] }
        })",
                          {"Vorlex.HelpCenter"});
        // The game's help center takes its host from the environment, which names none here: it must still ask the
        // fake desk, or the first page goes to a host-less address and fails however that machine's network fails.
        QorCenterSettings::HelpDeskHost() = desk.Url();
    }
    QQuickItem* scene = nullptr;
};

// The banner was hidden before the help center opened and has to stay so afterwards. Closing
// therefore restores the earlier state of each part and does not simply show them all.
TEST_F(HelpCenterCover, HidesTheListedPartsOfTheGameWhileOpenAndRestoresThem)
{
    Open();
    EXPECT_FALSE(Engine::IsActive(Find("Board")));
    QorCenter::Close();
    EXPECT_TRUE(Engine::IsActive(Find("Board")));
    EXPECT_FALSE(Engine::IsActive(Find("Banner")));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using namespace QorCenterTool;

class HelpCenterHttps : public HelpCenterTest {
protected:
    // Stands beside the plain desk of the base class; a test has to point the host setting at it.
    FakeHelpDesk secureDesk{FakeHelpDesk::Transport::SelfSignedTls};
};

TEST_F(HelpCenterHttps, AHelpDeskWhoseCertificateDoesNotValidateIsNotRead)
{
    // Without TLS support the download would fail for another reason and say nothing about
    // certificates.
    ASSERT_TRUE(QSslSocket::supportsSsl());
    QorCenterSettings::HelpDeskHost() = secureDesk.Url();
    secureDesk.Answer(kCategories, 200, Categories({{1, "Playing a round"}, {2, "Progress"}}));
    auto categories = RequestManager::Instance().GetCategories();
    ASSERT_TRUE(Until([&] { return categories->State() == FutureState::Error; }));
    // The future keeps its error as an exception pointer, so it is thrown again to get at the
    // message. The message must speak of the certificate, as a refused connection would also end
    // in the error state.
    try {
        std::rethrow_exception(categories->Error());
    } catch (const WebClientError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("certificate"));
    }
    // The connection ends during the handshake, before any request has been sent over it.
    EXPECT_EQ(secureDesk.Requests(kCategories), 0);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using namespace QorCenterTool;

/// An address on the loopback interface where nothing listens, so that each download fails at once.
QString RefusingAddress()
{
    // Listening without a port lets the system pick a free one. The server closes when the
    // function returns, after its port has gone into the address, and from then on connections
    // there are refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QString("http://127.0.0.1:%1/api/v2/help_center/en-us/categories.json").arg(server.serverPort());
}

using HelpCenterDownloads = HelpCenterTest;

TEST_F(HelpCenterDownloads, AbortedWhileTheirErrorsAreOnTheWayEachEndsOnce)
{
    // The help center aborts its downloads as it goes; one whose refusal is already on its way must still end once,
    // with that error, and without Qt reporting a second one. Many are raced, since each meets the abort at its own
    // moment.
    const QString address = RefusingAddress();
    constexpr int kDownloads = 500;
    // Written by the workers and read by the test's thread, hence atomic. The jobs hold references
    // to these locals, which is one more reason to wait for an idle pool before the test returns.
    std::atomic<int> ended = 0;
    std::atomic<int> failed = 0;
    for (int download = 0; download < kDownloads; ++download)
        WorkerPool::Start([&] {
            try {
                (void)QorWebClient().DownloadString(address);
            } catch (const WebClientError&) {
                // Counted before the end is counted, so once all 500 have ended, the number of
                // failures is final too.
                ++failed;
            }
            ++ended;
        });
    // The limit turns a download that does not end into a failed expectation instead of a test
    // that hangs.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (ended < kDownloads && std::chrono::steady_clock::now() < end)
        WorkerPool::AbortDownloads();
    EXPECT_EQ(ended, kDownloads);
    EXPECT_EQ(failed, kDownloads);
    EXPECT_TRUE(Until([] { return !WorkerPool::IsBusy(); }));
}

} // namespace
} // namespace Testing
