#pragma once

#include "helpcenter/entry/QorCenter.h"
#include "tests/helpcenter/FakeHelpDesk.h"
#include "tests/support/SceneTest.h"

namespace Testing {

/// The help center alone over a help desk that the test controls.
class HelpCenterTest : public SceneTest {
public:
    /// The texts of the current view's elements, in order on screen.
    [[nodiscard]] static QStringList CurrentTexts();

protected:
    HelpCenterTest();

    void Open();
    /// Frames until the condition holds, in real time, because downloads are real.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, std::chrono::milliseconds patience = 5000ms);
    [[nodiscard]] bool UntilSees(const QString& text)
    {
        return Until([&] { return Sees(text); });
    }

    [[nodiscard]] static QorCenterTool::NavigationController& Navigation();
    [[nodiscard]] static QString CurrentViewName();
    [[nodiscard]] static QorCenterTool::PreloaderElement& Preloader();

    static QByteArray Categories(const QList<std::pair<int, QString>>& entries);
    static QByteArray Sections(const QList<std::pair<int, QString>>& entries);
    static QByteArray Articles(const QList<std::tuple<int, QString, QString>>& entries);

    FakeHelpDesk desk;
    /// Every interaction event, as "element:value".
    QStringList events;
};

} // namespace Testing
