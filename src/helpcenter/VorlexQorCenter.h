#pragma once

#include "framework/navigation/BackKeyClaim.h"
#include "helpcenter/entry/QorCenterEvents.h"
#include "platform/engine/scene/Behaviour.h"

#include <QList>

namespace Vorlex {

/// The game's help button: opens the help center for the player, hides the listed parts of the game while it is
/// open, and turns its opening, its closing and the articles read into analytics.
class VorlexQorCenter : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideObjects MEMBER m_hideObjects)
    Q_PROPERTY(QList<QQuickItem*> objectsToHide MEMBER m_objectsToHide)

public:
    /// What the settings menu's help row calls: the same as a click on the help button.
    static void OpenForPlayer();

    Q_INVOKABLE void OnClick();
    void OnInteractionHandler(QObject* sender, const QorCenterTool::QorCenterEventArgs& args);

    /// The element as it goes into the comma-separated analytics line.
    [[nodiscard]] static QString AnalyticsElement(const QString& element);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideObjects();
    void RestoreObjects();

    bool m_hideObjects = false;
    QList<QQuickItem*> m_objectsToHide;
    std::vector<bool> _enabledIndexes;
};

/// Ties the help center to the game: the back key is left to it while it is open, and its help desk is the one that
/// the environment names, or else the game's own server.
class VorlexQorCenterLink : public Engine::Behaviour, public Framewell::BackKeyClaim {
    Q_OBJECT
    QML_ELEMENT

public:
    [[nodiscard]] bool IsOpen() const override;

    /// The environment parameter of the help desk's root.
    static constexpr auto kHelpDeskParameter = "helpDeskURL";

protected:
    void Awake() override;
};

} // namespace Vorlex
