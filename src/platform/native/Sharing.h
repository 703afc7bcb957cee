#pragma once

#include "platform/engine/Role.h"

#include <QString>

#include <optional>

namespace Platform {

/// The device's share dialogs. Each answers later with "true" or "false", as the message `callbackMethod` to the
/// scene object `objectName`.
class Sharing : public Engine::Role<Sharing> {
public:
    using OptionalText = std::optional<QString>;

    [[nodiscard]] virtual bool isTwitterAvailable() const = 0;
    virtual void share(const QString& message, const OptionalText& imagePath, const OptionalText& url,
                       const QString& objectName, const QString& callbackMethod) = 0;

    [[nodiscard]] virtual bool isSMSAvailable() const = 0;
    virtual void smsShare(const QString& message, const OptionalText& imagePath, const QString& objectName,
                          const QString& callbackMethod) = 0;

    virtual void emailShare(const QString& recipient, const QString& subject, const QString& body,
                            const OptionalText& imagePath, const QString& objectName,
                            const QString& callbackMethod) = 0;
};

} // namespace Platform
