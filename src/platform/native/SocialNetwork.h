#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Role.h"

#include <QImage>
#include <QString>

namespace Platform {

/// The social network's SDK.
// TODO: add the logins, the queries and the dialogs, and fill the role on the desktop.
class SocialNetwork : public Engine::Role<SocialNetwork> {
public:
    struct PictureResult {
        QString error;  ///< Empty on success.
        QImage picture; ///< Null when the answer holds none.
    };

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// A Graph API GET of a picture; answers later.
    virtual void GetPicture(const QString& query, Engine::Callback<PictureResult> callback) = 0;
};

} // namespace Platform
