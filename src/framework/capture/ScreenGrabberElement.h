#pragma once

#include "framework/capture/TextureScreenGrabber.h"
#include "platform/engine/controls/Picture.h"

namespace Framewell {

/// Shows a grabber's latest capture on the first picture below its item, above the item's siblings.
class ScreenGrabberElement : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Framewell::TextureScreenGrabber* screenGrabber MEMBER m_screenGrabber REQUIRED)

public:
    Q_INVOKABLE void Grab() { m_screenGrabber->StartGrabScreen(); }
    [[nodiscard]] Engine::Picture* ScreenImage() const;

protected:
    void Start() override;
    void Update() override;

private:
    TextureScreenGrabber* m_screenGrabber = nullptr;
    qint64 m_shownCapture = 0;
};

} // namespace Framewell
