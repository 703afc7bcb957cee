#pragma once

#include "platform/native/SocialCanvas.h"

#include <QObject>

#include <map>

namespace Platform {

/// The canvas as far as its payments need it: the player's currency, the coin packages' prices, and a "Simulated" pay
/// dialog that charges nothing.
class DesktopSocialCanvas : public SocialCanvas {
public:
    DesktopSocialCanvas();

    void GraphGet(const QString& query, Engine::Callback<Result> callback) override;
    void Pay(const PayRequest& request, Engine::Callback<Result> callback) override;

    /// The answers by query. Tests change them.
    std::map<QString, QString> graph;

private:
    QObject m_owner;
};

} // namespace Platform
