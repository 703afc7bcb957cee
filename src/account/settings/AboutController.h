#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The about screen: the version, and the product's web and social-network pages.
class AboutController : public Framewell::ScreenController, public Engine::Role<AboutController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* versionText MEMBER m_versionText)

public:
    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void OpenHomepage();
    Q_INVOKABLE void OpenFacebookPage();

protected:
    void OnWillShow() override;

private:
    Engine::Label* m_versionText = nullptr;
};

} // namespace Vorlex
