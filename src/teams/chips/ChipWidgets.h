#pragma once

#include "connector/commerce/CommerceWallet.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

using ChipWallet = std::shared_ptr<TessaroConnector::CommerceWallet>;

/// The line under the team hub that tells when the next chips come.
class TimeUntilChipsRefill : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* chipText MEMBER m_chipText)
    Q_PROPERTY(QQuickItem* tagLine MEMBER m_tagLine)

public:
    static constexpr int ChipsPerFill = 10;
    static constexpr qint64 kRefillCeiling = 100;

    /// Minutes to the next hourly refill, 1 to 60, on either side of the reference time.
    [[nodiscard]] static int MinutesUntilRefill(qint64 referenceMs, qint64 nowMs);

    void OnChipWalletUpdated(const ChipWallet& wallet);

protected:
    void Start() override;

private:
    Engine::Label* m_chipText = nullptr;
    QQuickItem* m_tagLine = nullptr;
};

/// The team Play button, which needs a few chips unless a team game goes on.
class TeamPlayButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* text MEMBER m_text)
    Q_PROPERTY(Engine::Button* button MEMBER m_button)

public:
    static constexpr int kMinimumChips = 10;

    void OnChipWalletUpdated(const ChipWallet& wallet);
    Q_INVOKABLE void OnWillShow();

protected:
    void Start() override;

private:
    Engine::Label* m_text = nullptr;
    Engine::Button* m_button = nullptr;
};

/// The player's chips, rolling to each new balance.
class ChipCounter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* chipText MEMBER m_chipText)

public:
    void OnChipWalletUpdated(const ChipWallet& wallet);

protected:
    void Start() override;
    void OnEnable() override;

private:
    Engine::Label* m_chipText = nullptr;
};

} // namespace Vorlex
