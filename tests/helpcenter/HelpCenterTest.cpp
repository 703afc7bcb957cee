/*
 * Connects the help center to the fake help desk and gives the tests ways to wait, to read the
 * view on screen and to build JSON replies. A test registers its answers on the desk, calls Open,
 * waits with Until and then reads the current view; interactions are collected in events along the
 * way.
 */
#include "tests/helpcenter/HelpCenterTest.h"

#include "helpcenter/settings/QorCenterSettings.h"
#include "helpcenter/views/HelpCenterViews.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

namespace Testing {

using namespace QorCenterTool;

HelpCenterTest::HelpCenterTest()
{
    LoadScene("Item { anchors.fill: parent; HelpCenter {} }", {"Vorlex.HelpCenter"});
    // Must happen before Open, so that the requests go to the desk; its port differs from run to
    // run.
    QorCenterSettings::HelpDeskHost() = desk.Url();
    QorCenter::OnInteraction().Subscribe(QorCenter::QorCenterEvent::Handler::Unowned(
        [this](QObject*, const QorCenterEventArgs& args) { events.append(args.Element + ":" + args.Value); }));
}

void HelpCenterTest::Open()
{
    QorCenter::Open(42, "en-us", "ann");
    Step();
}

// Answers come from another thread, so this waits in real time. The condition is checked after
// each frame, and false means that patience ran out.
bool HelpCenterTest::Until(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < end) {
        Step();
        if (condition())
            return true;
        QThread::msleep(2);
    }
    return false;
}

// Needs a loaded help center, as the instance is dereferenced without a check.
NavigationController& HelpCenterTest::Navigation()
{
    return *QorCenter::Instance()->Navigation();
}

QString HelpCenterTest::CurrentViewName()
{
    const ViewController* view = Navigation().CurrentView();
    return view ? view->Item()->objectName() : QString();
}

// Lists the texts of the view's direct children, in child order. Inactive children and texts
// nested deeper are left out, and without a view the list is empty.
QStringList HelpCenterTest::CurrentTexts()
{
    QStringList texts;
    const ViewController* view = Navigation().CurrentView();
    if (!view)
        return texts;
    for (QQuickItem* child : view->Item()->childItems()) {
        const auto* element = Engine::GetComponent<TextElement>(child);
        if (element && Engine::IsActive(child))
            texts.append(element->Text());
    }
    return texts;
}

PreloaderElement& HelpCenterTest::Preloader()
{
    return *Navigation().Preloader();
}

namespace {

// Two categories, for instance, give an object with a "categories" array and a "count" of 2.
QByteArray List(const char* member, const QJsonArray& entries)
{
    return QJsonDocument(QJsonObject{{member, entries}, {"count", entries.size()}}).toJson();
}

} // namespace

QByteArray HelpCenterTest::Categories(const QList<std::pair<int, QString>>& entries)
{
    QJsonArray list;
    for (const auto& [id, name] : entries)
        list.append(QJsonObject{{"id", id}, {"name", name}, {"description", "About " + name}});
    return List("categories", list);
}

// Every section gets category 1 and an empty description, whichever category the test asks for.
QByteArray HelpCenterTest::Sections(const QList<std::pair<int, QString>>& entries)
{
    QJsonArray list;
    for (const auto& [id, name] : entries)
        list.append(QJsonObject{{"id", id}, {"name", name}, {"description", ""}, {"category_id", 1}});
    return List("sections", list);
}

// The title also serves as the name, and every article belongs to section 7.
QByteArray HelpCenterTest::Articles(const QList<std::tuple<int, QString, QString>>& entries)
{
    QJsonArray list;
    for (const auto& [id, title, body] : entries)
        list.append(QJsonObject{{"id", id}, {"title", title}, {"name", title}, {"body", body}, {"section_id", 7}});
    return List("articles", list);
}

} // namespace Testing
