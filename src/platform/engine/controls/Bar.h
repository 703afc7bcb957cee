#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace Engine {

/// Something that is filled to a share between 0 and 1. The theme's ProgressBar gives it its look.
class Bar : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BarBase)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

public:
    [[nodiscard]] qreal FillAmount() const { return m_fillAmount; }

    /// Clamps the share; one that is not a number, as from 0 out of 0, counts as empty.
    void SetFillAmount(qreal share)
    {
        m_fillAmount = share > 0 ? std::min(share, 1.0) : 0;
        emit fillAmountChanged();
    }

signals:
    void fillAmountChanged();

private:
    qreal m_fillAmount = 0;
};

} // namespace Engine
