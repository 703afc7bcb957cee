#pragma once

#include "framework/core/Singleton.h"

#include <vector>

namespace Framewell {

/// Something that takes its time to get ready.
class ILoadableSystem {
public:
    virtual ~ILoadableSystem() = default;

    [[nodiscard]] virtual bool IsLoaded() const = 0;

    /// May finish at once or later.
    virtual void StartLoad() = 0;

    /// The systems that must finish first.
    [[nodiscard]] virtual std::vector<ILoadableSystem*> GetDependencies() const = 0;
};

/// Loads the registered systems one at a time, each after those it depends on.
class SystemLoader : public Engine::Behaviour, public Singleton<SystemLoader> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shouldAutoRun MEMBER m_shouldAutoRun)

public:
    /// The system must live until it has loaded. Throws std::invalid_argument for one that is registered already.
    void RegisterLoadable(ILoadableSystem& system, const QString& name);

    /// A dependency that was never registered counts as finished.
    [[nodiscard]] bool ReadyToGo(const ILoadableSystem& system) const;

    /// For a loader that does not run by itself.
    void LoadSystems();
    [[nodiscard]] bool IsInitialised() const { return m_isInitialised; }

protected:
    void Start() override;

private:
    struct Registration {
        ILoadableSystem* system = nullptr;
        QString name;
    };

    [[nodiscard]] bool IsRegistered(const ILoadableSystem* system) const;
    void StartLoading();
    Engine::Routine LoadAll();
    Engine::Routine Load(Registration next);

    bool m_shouldAutoRun = true;
    std::vector<Registration> m_registeredSystems; ///< Those that have not finished, oldest first.
    bool m_isInitialised = false;
    Engine::RoutineHandle m_loading;
};

} // namespace Framewell
