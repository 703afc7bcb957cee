/*
 * Fills the cell's cover and two localized texts from the given configuration.
 */
#include "home/main/BookCellScript.h"

#include "account/links/ProductLinks.h"
#include "framework/localization/LocalizationManager.h"

namespace Vorlex {

void BookCellScript::Initialize(const Framewell::CellConfig& aConfig)
{
    m_cover->SetSource(aConfig.icon);
    m_description1->SetText(Framewell::Localize(aConfig.description1));
    m_description2->SetText(Framewell::Localize(aConfig.description2));
    // The link comes from ProductLinks, not from the configuration.
    m_opener->SetLink(ProductLinks::BookPage());
}

} // namespace Vorlex
