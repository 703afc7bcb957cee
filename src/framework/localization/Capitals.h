#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Framewell {

/// Capitals by the rules of the interface's language, for the labels whose font asks for them: a font's own capitals
/// know no language, and so keep the accents of Greek and give Turkish an undotted I.
class Capitals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE [[nodiscard]] QString of(const QString& text) const;
};

} // namespace Framewell
