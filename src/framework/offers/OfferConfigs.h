#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Framewell {

/// One offer popup, from "Configs/ListConfigs/<name>.json".
struct CellListConfig {
    QString title; ///< A localization key.
    std::vector<QString> cellConfigName;
    double closeAvailableAfter = 0; ///< In seconds.
};

/// One cell of an offer popup, from "Configs/CellConfigs/<name>.json".
struct CellConfig {
    QString name;         ///< That of its file; for a product's cell, the product's.
    QString description1; ///< A localization key, as is the second.
    QString description2;
    QString icon;         ///< A resource path.
    QString cellTemplate; ///< One of the templates declared in the ModalNavigationController.
};

/// Loads the configurations. Each warns and gives none for a file that is missing or of another kind.
class FetchCellConfigHelper {
public:
    [[nodiscard]] static std::optional<CellListConfig> FetchListProduct(const QString& name);
    [[nodiscard]] static std::optional<CellConfig> FetchConfig(const QString& name);
};

} // namespace Framewell
