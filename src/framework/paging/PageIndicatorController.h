#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

#include <vector>

namespace Vorlex {

/// A row of page dots, built around the centre of its item. The template of a dot has a `color`.
class PageIndicatorController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* indicatorTemplate MEMBER m_indicatorTemplate)
    Q_PROPERTY(QColor indicatorColor MEMBER m_indicatorColor)
    Q_PROPERTY(QColor indicatorColorActive MEMBER m_indicatorColorActive)
    Q_PROPERTY(int indicatorSize MEMBER m_indicatorSize)
    Q_PROPERTY(int padding MEMBER m_padding)
    Q_PROPERTY(bool useAlpha MEMBER m_useAlpha)

public:
    /// Replaces the dots; 0 leaves none.
    void Init(int pageCount);

    /// A page outside the row leaves every dot unmarked.
    void SetActivePage(int activePage);
    [[nodiscard]] int GetActivePage() const { return m_activePage; }

    /// How far right of the item's centre a dot lies.
    [[nodiscard]] qreal GetOffset(int index) const;

protected:
    int m_pageCount = 0;

private:
    void PlaceDots();

    QQmlComponent* m_indicatorTemplate = nullptr;
    QColor m_indicatorColor;
    QColor m_indicatorColorActive;
    int m_indicatorSize = 0;
    int m_padding = 0;
    bool m_useAlpha = false;

    std::vector<QPointer<QQuickItem>> m_indicators;
    int m_activePage = 0;
};

} // namespace Vorlex
