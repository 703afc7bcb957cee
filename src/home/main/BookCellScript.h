#pragma once

#include "framework/offers/CellScript.h"
#include "framework/offers/OpenLinkScript.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// The offer cell of the puzzle book: its cover, its name and a line about it, and a button to the book's page.
class BookCellScript : public Framewell::CellScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* cover MEMBER m_cover REQUIRED)
    Q_PROPERTY(Engine::Label* description1 MEMBER m_description1 REQUIRED)
    Q_PROPERTY(Engine::Label* description2 MEMBER m_description2 REQUIRED)
    Q_PROPERTY(Framewell::OpenLinkScript* opener MEMBER m_opener REQUIRED)

public:
    void Initialize(const Framewell::CellConfig& aConfig) override;

private:
    Engine::Picture* m_cover = nullptr;
    Engine::Label* m_description1 = nullptr;
    Engine::Label* m_description2 = nullptr;
    Framewell::OpenLinkScript* m_opener = nullptr;
};

} // namespace Vorlex
