/*
 * Shows the number of right words from the round's record, keeping no count of its own, so the
 * display agrees with the record whenever it is redrawn.
 */
#pragma once

#include "game/record/GameResultData.h"
#include "game/widgets/BaseWidgetController.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// Counts the player's words.
class WordcountWidgetController : public Vorlex::BaseWidgetController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* wordcountText MEMBER m_wordcountText)

public:
    void Tick() override { }
    void WordFound(const QString& /*word*/, int /*wordScore*/) override
    {
        // The record must already include the new word when this is called, or the display lags
        // one behind.
        m_wordcountText->SetText(QString::number(GameResultData::Instance()->numberOfRightWords));
    }
    void Resume(int ticks) override
    {
        BaseWidgetController::Resume(ticks);
        // Redraws only; the arguments are ignored.
        WordFound({}, 0);
    }
    [[nodiscard]] Vantorra::GameFeature GetFeature() const override { return Vantorra::GameFeature::WidgetWordCount; }

protected:
    void Reset() override { m_wordcountText->SetText("0"); }

private:
    Engine::Label* m_wordcountText = nullptr;
};

} // namespace Vorlex
