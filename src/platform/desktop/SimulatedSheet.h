#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Behaviour.h"

#include <QStringList>

#include <optional>

namespace Platform {

/// The small sheet marked "Simulated" that a stand-in shows where the real service shows a dialog of its own.
class SimulatedSheet : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY filled)
    Q_PROPERTY(QString body READ Body NOTIFY filled)
    Q_PROPERTY(QStringList choices READ Choices NOTIFY filled)
    Q_PROPERTY(QString cancel READ CancelText NOTIFY filled)

public:
    struct Contents {
        QString title;
        QString body;
        QStringList choices;
        QString cancel = "Cancel";
    };

    /// The index of the choice; none for the cancel button and the back key.
    using Answer = Engine::Callback<std::optional<int>>;

    /// Shows a sheet above everything else.
    static void Show(const Contents& contents, Answer answer);

    Q_INVOKABLE void Choose(int index)
    {
        Engine::Shielded([&] { Close(index); });
    }
    Q_INVOKABLE void Cancel()
    {
        Engine::Shielded([&] { Close(std::nullopt); });
    }

signals:
    void filled();

protected:
    Turn GetTurn() const override { return Turn::Early; }
    void Update() override;

private:
    [[nodiscard]] QString Title() const { return m_contents.title; }
    [[nodiscard]] QString Body() const { return m_contents.body; }
    [[nodiscard]] QStringList Choices() const { return m_contents.choices; }
    [[nodiscard]] QString CancelText() const { return m_contents.cancel; }
    void Close(std::optional<int> choice);

    Contents m_contents;
    Answer m_answer;
};

} // namespace Platform
