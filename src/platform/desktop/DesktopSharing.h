#pragma once

#include "platform/native/Sharing.h"

namespace Platform {

/// Shows what would be shared, and sends nothing.
class DesktopSharing : public Sharing {
public:
    bool isTwitterAvailable() const override { return isAvailable; }
    void share(const QString& message, const OptionalText& imagePath, const OptionalText& url,
               const QString& objectName, const QString& callbackMethod) override;

    bool isSMSAvailable() const override { return isAvailable; }
    void smsShare(const QString& message, const OptionalText& imagePath, const QString& objectName,
                  const QString& callbackMethod) override;

    void emailShare(const QString& recipient, const QString& subject, const QString& body,
                    const OptionalText& imagePath, const QString& objectName, const QString& callbackMethod) override;

    /// Tests clear it for a device without these apps.
    bool isAvailable = true;
};

} // namespace Platform
