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
    stage.Load(QUrl("qrc:/qml/Vorlex/App/Scene.qml"));

    // Every screen is active until this frame ends, so it comes before anything is drawn.
    Engine::RunFrame(Engine::Seconds::zero());
}

App::~App()
{
    Engine::Scene::Clear();
}

} // namespace Vorlex
