#include "app/App.h"

#include "connector/environment/Environment.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "framework/localization/LocalizationManager.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Resources.h"
#include "platform/engine/scene/Scene.h"

#include <stdexcept>

namespace Vorlex {

using Framewell::Debug;

namespace {

Bytes LoadRulesResource(const std::string& path)
{
    const auto file = Engine::Resources::Get().Locate(QString::fromStdString(path));
    if (!file)
        throw std::runtime_error("There is no resource " + path);
    return LanguageFiles::ReadFile(file->toStdString());
}

FileReader::Services RulesServices()
{
    return {.loadResource = LoadRulesResource,
            .storedLanguage = TessaroConnector::FilePersistantManager::GetCurrentLanguage,
            .log = [](const std::string& message) { Debug::Log(QString::fromStdString(message)); }};
}

std::string LocalizeForRules(std::string_view key)
{
    return Framewell::Localize(QString::fromUtf8(key.data(), qsizetype(key.size()))).toStdString();
}

} // namespace

App::App(Engine::Stage& stage)
    : m_rules(RulesServices(), LocalizeForRules)
{
    Debug::ReadParametersWith(TessaroConnector::Environment::GetParameterValue);
    m_launch = stage.Load(QUrl("qrc:/qml/Vorlex/App/Launch.qml"));
    // The build runs between two frames, once the first is on screen and what that set off has run.
    const auto build = [this, &stage] {
        QMetaObject::invokeMethod(
            m_launch, [this, &stage] { BuildScene(stage); }, Qt::QueuedConnection);
    };
    QObject::connect(&stage.Window(), &QQuickWindow::frameSwapped, m_launch, build,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void App::BuildScene(Engine::Stage& stage)
{
    stage.Load(QUrl("qrc:/qml/Vorlex/App/Scene.qml"));
    m_isBuilt = true;

    // Every screen is active until this frame ends, so it comes before anything is drawn.
    Engine::RunFrame(Engine::Seconds::zero());

    // The scene's splash screen stands where its picture was.
    Engine::Destroy(m_launch);
}

App::~App()
{
    Engine::Scene::Clear();
}

} // namespace Vorlex
