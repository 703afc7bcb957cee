#pragma once

#include "framework/offers/ModalViewScript.h"
#include "platform/engine/Role.h"
#include "platform/engine/scene/NamedTemplate.h"

namespace Framewell {

/// The stack of offer popups. The templates of their cells are declared in it, by the names that the cell
/// configurations use.
class ModalNavigationController : public Engine::Behaviour, public Engine::Role<ModalNavigationController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* modalCanvas MEMBER m_modalCanvas REQUIRED)
    Q_PROPERTY(QQmlComponent* modalViewCells MEMBER m_modalViewCells REQUIRED)
    Q_PROPERTY(QQmlListProperty<Engine::NamedTemplate> cellTemplates READ CellTemplates)
    Q_CLASSINFO("DefaultProperty", "cellTemplates")

public:
    /// Opens a popup on top of the others; nothing without a configuration.
    void CreateCellView(const std::optional<CellListConfig>& cellListConfig);

    /// Opens a popup as its template has it.
    ModalViewScript* CreateCellView();

    /// Closes the top popup, if there is one.
    void Pop();
    [[nodiscard]] bool IsShowingPopup() const { return !m_stack.isEmpty(); }

    [[nodiscard]] QQmlComponent* FindCellTemplate(const QString& name) const;

private:
    [[nodiscard]] QQmlListProperty<Engine::NamedTemplate> CellTemplates() { return {this, &m_cellTemplates}; }

    QQuickItem* m_modalCanvas = nullptr;
    QQmlComponent* m_modalViewCells = nullptr;
    QList<Engine::NamedTemplate*> m_cellTemplates;
    QList<ModalViewScript*> m_stack;
};

} // namespace Framewell
