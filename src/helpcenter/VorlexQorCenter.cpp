/*
 * Connects the help center to the running game. The button registers itself on waking, so that the
 * settings menu can reach it through a static call, and from Start until its destruction it
 * listens to the help center's events. Opening hides the listed objects and closing puts them back
 * as they were, with both reported to analytics. The link object supplies the help desk's address
 * and tells whether the center is open.
 */
#include "helpcenter/VorlexQorCenter.h"

#include "connector/environment/Environment.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/users/UserMethods.h"
#include "helpcenter/entry/QorCenter.h"
#include "helpcenter/settings/QorCenterSettings.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace QorCenterTool;
using Vantorra::Event;
using Vantorra::TessaroEvents;

namespace {

// A QPointer turns null when its button is destroyed, so OpenForPlayer then does nothing instead
// of using a dead object.
Engine::PerRun<QPointer<VorlexQorCenter>> s_button;

} // namespace

void VorlexQorCenter::Awake()
{
    *s_button = this;
}

void VorlexQorCenter::OpenForPlayer()
{
    if (VorlexQorCenter* button = *s_button)
        button->OnClick();
}

void VorlexQorCenter::Start()
{
    QorCenter::OnInteraction().Subscribe(this, &VorlexQorCenter::OnInteractionHandler);
}

void VorlexQorCenter::OnDestroy()
{
    QorCenter::OnInteraction().Unsubscribe(this);
}

void VorlexQorCenter::OnClick()
{
    Engine::Shielded([&] {
        const auto player = Vantorra::UserMethods::Player();
        // Without a player there is no id or name to pass on, so nothing opens.
        if (!player)
            return;
        // The help desk is written in one language, whatever the game's; its title is the game's own help center.
        QorCenterSettings::Title() = Framewell::Localize("Help center");
        QorCenter::Open(player->userId, QorCenterSettings::DefaultLanguageCultureName, player->username);
    });
}

QString VorlexQorCenter::AnalyticsElement(const QString& element)
{
    QString safe = element;
    // A comma or line break inside the element would be taken for the end of a field or line:
    // "Sound, music" becomes "Sound_ music".
    for (const QChar separator : {u',', u'\r', u'\n'})
        safe.replace(separator, u'_');
    return safe;
}

void VorlexQorCenter::OnInteractionHandler(QObject*, const QorCenterEventArgs& args)
{
    const auto log = [&](Event event) {
        TessaroEvents::LogEvent(event, args.Screen, AnalyticsElement(args.Element), args.Value);
    };
    switch (args.Type) {
    case QorCenterEventType::QorCenterOpen:
        HideObjects();
        log(Event::GuiShown);
        break;
    case QorCenterEventType::QorCenterClose:
        RestoreObjects();
        log(Event::GuiLeft);
        break;
    case QorCenterEventType::ToggleOn:
        log(Event::GuiInteraction);
        break;
    // Of the interactions, just ToggleOn is logged; these two are dropped on purpose of the switch
    // and touch no objects.
    case QorCenterEventType::ToggleOff:
    case QorCenterEventType::Interaction:
        break;
    }
}

void VorlexQorCenter::HideObjects()
{
    if (!m_hideObjects)
        return;
    // One slot for each listed object, null ones included, keeps the indexes of both lists
    // aligned: a visible object, a null and a hidden object give true, false, false.
    _enabledIndexes.assign(static_cast<std::size_t>(m_objectsToHide.size()), false);
    for (qsizetype index = 0; index < m_objectsToHide.size(); ++index) {
        QQuickItem* object = m_objectsToHide[index];
        if (!object)
            continue;
        // Visibility has to be read before the object is switched off, or false would be
        // remembered for it.
        _enabledIndexes[static_cast<std::size_t>(index)] = object->isVisible();
        Engine::SetActive(object, false);
    }
}

void VorlexQorCenter::RestoreObjects()
{
    // The sizes differ when a close arrives with no earlier open, or when the list has changed
    // length since; nothing is restored then, as the remembered states would not match the
    // objects.
    if (!m_hideObjects || _enabledIndexes.size() != static_cast<std::size_t>(m_objectsToHide.size()))
        return;
    for (qsizetype index = 0; index < m_objectsToHide.size(); ++index) {
        if (QQuickItem* object = m_objectsToHide[index])
            Engine::SetActive(object, _enabledIndexes[static_cast<std::size_t>(index)]);
    }
}

bool VorlexQorCenterLink::IsOpen() const
{
    return QorCenter::IsOpen();
}

void VorlexQorCenterLink::Awake()
{
    using TessaroConnector::Environment;
    const bool isProduction = Environment::CurrentEnvironmentType() == TessaroConnector::EnvironmentType::Production;
    const auto gameServer = Environment::GetParameterValue(isProduction ? "productionApiURL" : "apiURL");
    // The help desk's own parameter comes first, then the game server's address for the current
    // environment, and an empty string if neither is set.
    QorCenterSettings::HelpDeskHost() =
        Environment::GetParameterValue(kHelpDeskParameter).value_or(gameServer.value_or(QString()));
}

} // namespace Vorlex
