#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// For a button of an offer cell: opens an address, and closes the popup once the player has left for it.
class OpenLinkScript : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link MEMBER m_link)

public:
    Q_INVOKABLE void OpenLink();

    /// For a cell whose address is known only once it is initialized.
    void SetLink(const QString& link) { m_link = link; }

private:
    QString m_link;
};

} // namespace Framewell
