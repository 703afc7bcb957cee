#pragma once

#include "framework/widgets/WidgetToggle.h"

#include <vector>

namespace Vorlex {

/// The settings' section of widget switches: a row for each widget that the player owns, none of them when none is.
class SettingsWidgetsController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* headerView MEMBER m_headerView)
    Q_PROPERTY(QString cellBackground MEMBER m_cellBackground)
    Q_PROPERTY(QString bottomCellBackground MEMBER m_bottomCellBackground)

public:
    /// For the settings screen, whenever it will show.
    void OnWillShow();

protected:
    void Awake() override;

private:
    void OnToggleChanged();

    QQuickItem* m_headerView = nullptr;
    QString m_cellBackground;
    QString m_bottomCellBackground;
    std::vector<Framewell::WidgetToggle*> m_widgetToggles;
};

} // namespace Vorlex
