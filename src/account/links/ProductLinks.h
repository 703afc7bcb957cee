#pragma once

#include <QString>

namespace Vorlex {

/// The product's outside addresses. Each can be set in the environment file under its key; the defaults are the
/// product's public pages.
struct ProductLinks {
    [[nodiscard]] static QString HomePage();
    [[nodiscard]] static QString SocialPage();
    [[nodiscard]] static QString TwitterPage();
    [[nodiscard]] static QString StorePage();
    /// The page of the puzzle book that the home screen promotes; the home page unless it is set.
    [[nodiscard]] static QString BookPage();
    [[nodiscard]] static QString SupportMail();
    [[nodiscard]] static QString SharePicture();
    /// The host of the pictures that posts of achievements show.
    [[nodiscard]] static QString AchievementIconHost();
    /// The social-network app of the staging builds.
    [[nodiscard]] static QString StagingSocialAppId();
};

} // namespace Vorlex
