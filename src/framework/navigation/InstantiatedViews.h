#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/scene/NamedTemplate.h"

#include <QHash>

namespace Framewell {

/// Builds the screens that are not part of the scene from the named templates declared in it, once each, on demand.
class InstantiatedViews : public Framewell::BehaviourBase, public Singleton<InstantiatedViews> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainCanvasTransform MEMBER m_mainCanvasTransform)
    Q_PROPERTY(QQuickItem* modalCanvasTransform MEMBER m_modalCanvasTransform)
    Q_PROPERTY(QQmlListProperty<Engine::NamedTemplate> templates READ Templates)
    Q_CLASSINFO("DefaultProperty", "templates")

public:
    /// `isModal` only picks the layer when there is no `parent`. `prePushCallback` prepares the screen's content.
    void OpenView(const QString& templateName, bool isModal, QQuickItem* parent = nullptr,
                  const Engine::Callback<>& prePushCallback = {});
    Q_INVOKABLE void OpenViewOnClick(const QString& templateName) { OpenView(templateName, false); }
    Q_INVOKABLE void OpenModalViewOnClick(const QString& templateName) { OpenView(templateName, true); }

    /// The screen's item, inactive when new; null for a name that no template has.
    QQuickItem* MakeInstance(const QString& templateName, QQuickItem* parent);

    /// Raised with each new screen; the dashboard joins its mode to it here.
    Engine::Event<QQuickItem*> OnInstanceMade;

private:
    [[nodiscard]] QQmlListProperty<Engine::NamedTemplate> Templates() { return {this, &m_templates}; }

    QQuickItem* m_mainCanvasTransform = nullptr;
    QQuickItem* m_modalCanvasTransform = nullptr;
    QList<Engine::NamedTemplate*> m_templates;
    QHash<QString, QQuickItem*> m_instancedViews;
};

} // namespace Framewell
