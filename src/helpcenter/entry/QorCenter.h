#pragma once

#include "helpcenter/elements/ElementFactory.h"
#include "helpcenter/entry/QorCenterEvents.h"
#include "helpcenter/views/NavigationController.h"
#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace QorCenterTool {

/// The help center's host: it owns the container that covers the game while the help center is open, its views and
/// its element templates, and tells listeners what the player does there.
class QorCenter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER _container)
    Q_PROPERTY(QorCenterTool::NavigationController* navigation MEMBER _navigation)
    Q_PROPERTY(QorCenterTool::ElementSource* elementSource MEMBER _elementSource)

public:
    static constexpr auto Tag = "Qor Center";

    using QorCenterEvent = QorCenterTool::QorCenterEvent;
    /// Raised on the main thread only.
    [[nodiscard]] static QorCenterEvent& OnInteraction();

    [[nodiscard]] static QorCenter* Instance();
    [[nodiscard]] static bool IsOpen();

    static void Open(qint64 userId, const QString& language, const std::optional<QString>& username);
    static void Open(qint64 userId, const QString& language) { Open(userId, language, std::nullopt); }
    static void Open(qint64 userId);
    static void Close();
    static void TriggerEvent(const QorCenterEventArgs& args);

    void OpenQorCenter(qint64 userId, const QString& language, const std::optional<QString>& username);
    void CloseQorCenter();

    [[nodiscard]] ElementSource* GetElementSource() const { return _elementSource; }
    [[nodiscard]] NavigationController* Navigation() const { return _navigation; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QQuickItem* _container = nullptr;
    NavigationController* _navigation = nullptr;
    ElementSource* _elementSource = nullptr;
    int _originalFrameRate = 60;
    std::int32_t _instanceId = 0;
};

} // namespace QorCenterTool
