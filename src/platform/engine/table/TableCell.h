#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

namespace Engine {

/// Base of the behaviour on the root of a row template. The root gives its height; the table sets its width.
class TableCell : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The row that the cell was last dequeued for.
    [[nodiscard]] int Row() const { return m_row; }

private:
    friend class Table;

    int m_row = 0;
    const QQmlComponent* m_template = nullptr;
};

} // namespace Engine
