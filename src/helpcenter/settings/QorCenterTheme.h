/*
 * Holds the theme's values with built-in defaults, so that there is a complete look even without a
 * theme asset. A macro turns each colour into a private field with a public getter, and Read fills
 * those fields from JSON members named after them. Getters return copies, so whoever took a value
 * earlier must ask again to see a change.
 */
#pragma once

#include <QColor>
#include <QFont>

#include <nlohmann/json_fwd.hpp>

namespace QorCenterTool {

/// The look of the help center: two fonts, three sizes and one colour pair per kind of element.
class QorCenterTheme {
public:
    // Sits inside the settings folder when the path of a theme is put together.
    static constexpr auto ThemeFolder = "Themes";
    // Used when the settings name no theme.
    static constexpr auto ThemeAssetName = "QorCenterTheme";
    static constexpr auto ThemeAssetExtension = ".json";

    /// Missing members keep their defaults.
    void Read(const nlohmann::ordered_json& asset);

// Each use leaves the class in its private section, so anything public that follows needs its own
// label. Components run from 0 to 1 and alpha is fixed at 1: 0.85 is about 217 of 255.
#define QOR_THEME_COLOR(name, accessor, r, g, b)                                                                       \
public:                                                                                                                \
    [[nodiscard]] QColor accessor() const                                                                              \
    {                                                                                                                  \
        return name;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    QColor name = QColor::fromRgbF(r, g, b, 1);

    // A new colour needs a line here and a QOR_READ line in Read; without the second, a theme
    // asset can't change it.
    QOR_THEME_COLOR(_genericElementBackgroundColor, GenericElementBackgroundColor, 0.85F, 0.85F, 0.85F)
    QOR_THEME_COLOR(_genericElementForegroundColor, GenericElementForegroundColor, 0.19F, 0.19F, 0.19F)
    QOR_THEME_COLOR(_genericButtonBackgroundColor, GenericButtonBackgroundColor, 1, 1, 1)
    QOR_THEME_COLOR(_genericButtonForegroundColor, GenericButtonForegroundColor, 0.19F, 0.19F, 0.19F)
    QOR_THEME_COLOR(_categoryBackgroundColor, CategoryBackgroundColor, 0.06F, 0.18F, 0.2F)
    QOR_THEME_COLOR(_categoryForegroundColor, CategoryForegroundColor, 0.84F, 0.89F, 0.91F)
    QOR_THEME_COLOR(_articleBackgroundColor, ArticleBackgroundColor, 0.31F, 0.2F, 0.35F)
    QOR_THEME_COLOR(_articleForegroundColor, ArticleForegroundColor, 0.86F, 0.83F, 0.88F)
    QOR_THEME_COLOR(_titleBackgroundColor, TitleBackgroundColor, 0.3F, 0.3F, 0.3F)
    QOR_THEME_COLOR(_titleForegroundColor, TitleForegroundColor, 1, 1, 1)
    QOR_THEME_COLOR(_textBackgroundColor, TextBackgroundColor, 0.85F, 0.85F, 0.85F)
    QOR_THEME_COLOR(_textForegroundColor, TextForegroundColor, 0.3F, 0.3F, 0.3F)
    QOR_THEME_COLOR(_logoBackgroundColor, LogoBackgroundColor, 0.49F, 0.49F, 0.49F)
    QOR_THEME_COLOR(_logoForegroundColor, LogoForegroundColor, 1, 1, 1)
    QOR_THEME_COLOR(_navbarForegroundColor, NavbarForegroundColor, 1, 1, 1)
    QOR_THEME_COLOR(_navbarBackgroundColor, NavbarBackgroundColor, 0.19F, 0.19F, 0.19F)
    QOR_THEME_COLOR(_preloaderLoadingBackgroundColor, PreloaderLoadingBackgroundColor, 0.2F, 0.2F, 0.2F)
    QOR_THEME_COLOR(_preloaderLoadingForegroundColor, PreloaderLoadingForegroundColor, 0.55F, 0.55F, 0.55F)
    QOR_THEME_COLOR(_preloaderErrorBackgroundColor, PreloaderErrorBackgroundColor, 0.82F, 0.2F, 0.2F)
    QOR_THEME_COLOR(_preloaderErrorForegroundColor, PreloaderErrorForegroundColor, 1, 0.55F, 0.55F)
    QOR_THEME_COLOR(_overlayBackgroundColor, OverlayBackgroundColor, 0.85F, 0.85F, 0.85F)
#undef QOR_THEME_COLOR

public:
    [[nodiscard]] int TitleFontSize() const
    {
        return _titleFontSize;
    }
    [[nodiscard]] int BodyFontSize() const
    {
        return _bodyFontSize;
    }
    // Buttons have a size of their own here, but no font.
    [[nodiscard]] int ButtonFontSize() const
    {
        return _buttonFontSize;
    }
    // Read sets only the family and weight of this font, so the themed size has to be taken from
    // TitleFontSize.
    [[nodiscard]] QFont TitleFont() const
    {
        return _titleFont;
    }
    [[nodiscard]] QFont BodyFont() const
    {
        return _bodyFont;
    }
    // Replaces the whole font. A later Read whose asset has a titleFont object overwrites the
    // family and weight again.
    void SetTitleFont(const QFont& font)
    {
        _titleFont = font;
    }
    // As with the title font, a bodyFont object in a later Read takes over family and weight.
    void SetBodyFont(const QFont& font)
    {
        _bodyFont = font;
    }

private:
    // Used for each size that the asset leaves out.
    int _titleFontSize = 23;
    int _bodyFontSize = 20;
    int _buttonFontSize = 23;
    // Default-constructed fonts follow the application's default font until Read or a setter
    // changes them.
    QFont _titleFont;
    QFont _bodyFont;
};

} // namespace QorCenterTool
