#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// The last row of the home screen, with the app's version.
class FooterContoller : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* version MEMBER m_version)

protected:
    void Awake() override;

private:
    Engine::Label* m_version = nullptr;
};

} // namespace Vorlex
