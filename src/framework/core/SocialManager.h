#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"
#include "platform/native/Sharing.h"

namespace Framewell {

/// Opens the device's share dialogs and hands their answer to the latest caller.
class SocialManager : public Framewell::BehaviourBase, public Singleton<SocialManager> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using OptionalText = std::optional<QString>;
    using ShareCallback = Engine::Callback<bool>;

    virtual void TwitterShare(const QString& message, ShareCallback callback, const OptionalText& imagePath = {},
                              const OptionalText& url = {});
    [[nodiscard]] virtual bool IsTwitterAvailable();

    virtual void SMSShare(const QString& message, ShareCallback callback, const OptionalText& imagePath = {});
    [[nodiscard]] virtual bool IsSMSAvailable();

    void EmailShare(const QString& subject, const QString& body, const QString& recipient,
                    const OptionalText& imagePath, ShareCallback callback);
    [[nodiscard]] bool IsEmailAvailable() const { return true; }

    virtual void OpenAppStorePage() = 0;
    [[nodiscard]] virtual QStringList GetFacebookPermissions() const = 0;

    /// The dialogs' message.
    Q_INVOKABLE void SocialShareDone(const QString& result);

    [[nodiscard]] static Platform::Sharing& GetSocialUtils() { return Platform::Sharing::Get(); }

private:
    ShareCallback m_callback;
    std::optional<bool> m_isTwitterAvailable;
    std::optional<bool> m_isSMSAvailable;
};

/// The game's share bridge, placed in the scene.
class VorlexSocial : public Framewell::SocialManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The game opens its store page from the rating popup instead.
    void OpenAppStorePage() override { }
    QStringList GetFacebookPermissions() const override { return {"publish_actions"}; }
};

} // namespace Framewell
