#pragma once

#include "platform/engine/controls/Bar.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace TessaroConnector {
struct CommerceWallet;
}

namespace Vorlex {

/// Shows the player's coins, and rolls to each new balance. Its label carries an AnimateLabel.
class CoinCounter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* coinText MEMBER m_coinText)

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnCoinWalletUpdated(const std::shared_ptr<TessaroConnector::CommerceWallet>& wallet);

    Engine::Label* m_coinText = nullptr;
};

/// The same for ink, with a gauge of how full the bottle is.
class InkCounter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* inkText MEMBER m_inkText)
    Q_PROPERTY(Engine::Bar* inkProgressSlider MEMBER m_inkProgressSlider)

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnInkWalletUpdated(const std::shared_ptr<TessaroConnector::CommerceWallet>& wallet);
    void FillGauge(qint64 ink);

    Engine::Label* m_inkText = nullptr;
    Engine::Bar* m_inkProgressSlider = nullptr;
};

} // namespace Vorlex
