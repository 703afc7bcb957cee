#pragma once

#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A template that is looked up by name: `NamedTemplate { name: "AboutView"; AboutView {} }`.
class NamedTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QQmlComponent* component MEMBER component)
    Q_CLASSINFO("DefaultProperty", "component")

public:
    QString name;
    QQmlComponent* component = nullptr;
};

} // namespace Engine
