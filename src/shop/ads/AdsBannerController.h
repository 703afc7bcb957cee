#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {
class VorlexViewController;
}

namespace Vorlex {

/// The banner of a screen: made and shown as the screen is about to show, taken down once it has hidden.
class AdsBannerController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bannerPlacement MEMBER m_bannerPlacement)
    /// The layout leaves room for the banner while there is one.
    Q_PROPERTY(bool bannerCreated READ IsBannerCreated NOTIFY bannerChanged)

public:
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    [[nodiscard]] bool IsBannerCreated() const { return bannerCreated; }

signals:
    void bannerChanged();

protected:
    void Awake() override;

private:
    void OnWillShow();
    void OnHide();
    void SetBannerCreated(bool isCreated);

    QString m_bannerPlacement;
    bool bannerCreated = false;

    static inline Framewell::VorlexViewController* s_viewController = nullptr;
};

} // namespace Vorlex
