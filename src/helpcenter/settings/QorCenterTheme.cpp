/*
 * Lays a theme asset over the current look, leaving what the asset lacks as it was.
 */
#include "helpcenter/settings/QorCenterTheme.h"

#include <nlohmann/json.hpp>

namespace QorCenterTool {
namespace {

// Takes an array of exactly four numbers from 0 to 1, in the order red, green, blue, alpha: [1, 0,
// 0, 0.5] is half-transparent red, while an array of three is ignored.
void ReadColor(const nlohmann::ordered_json& asset, const char* name, QColor& color)
{
    const auto found = asset.find(name);
    if (found == asset.end() || !found->is_array() || found->size() != 4)
        return;
    color = QColor::fromRgbF((*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                             (*found)[3].get<float>());
}

void ReadFont(const nlohmann::ordered_json& asset, const char* name, QFont& font)
{
    const auto found = asset.find(name);
    if (found == asset.end() || !found->is_object())
        return;
    // Once the font object exists, a missing family or weight falls back to the value given here,
    // not to what the font had before.
    font.setFamily(QString::fromStdString(found->value("family", std::string("Manrope"))));
    font.setWeight(static_cast<QFont::Weight>(found->value("weight", 400)));
}

} // namespace

void QorCenterTheme::Read(const nlohmann::ordered_json& asset)
{
// Adding 1 to the stringized name skips its underscore: _logoBackgroundColor is read from
// "logoBackgroundColor". Renaming a field therefore renames its key in the theme assets.
#define QOR_READ(field) ReadColor(asset, #field + 1, field);
    QOR_READ(_genericElementBackgroundColor)
    QOR_READ(_genericElementForegroundColor)
    QOR_READ(_genericButtonBackgroundColor)
    QOR_READ(_genericButtonForegroundColor)
    QOR_READ(_categoryBackgroundColor)
    QOR_READ(_categoryForegroundColor)
    QOR_READ(_articleBackgroundColor)
    QOR_READ(_articleForegroundColor)
    QOR_READ(_titleBackgroundColor)
    QOR_READ(_titleForegroundColor)
    QOR_READ(_textBackgroundColor)
    QOR_READ(_textForegroundColor)
    QOR_READ(_logoBackgroundColor)
    QOR_READ(_logoForegroundColor)
    QOR_READ(_navbarForegroundColor)
    QOR_READ(_navbarBackgroundColor)
    QOR_READ(_preloaderLoadingBackgroundColor)
    QOR_READ(_preloaderLoadingForegroundColor)
    QOR_READ(_preloaderErrorBackgroundColor)
    QOR_READ(_preloaderErrorForegroundColor)
    QOR_READ(_overlayBackgroundColor)
#undef QOR_READ
    _titleFontSize = asset.value("titleFontSize", _titleFontSize);
    _bodyFontSize = asset.value("bodyFontSize", _bodyFontSize);
    _buttonFontSize = asset.value("buttonFontSize", _buttonFontSize);
    // Only family and weight are read; sizes are separate members of the asset.
    ReadFont(asset, "titleFont", _titleFont);
    ReadFont(asset, "bodyFont", _bodyFont);
}

} // namespace QorCenterTool
