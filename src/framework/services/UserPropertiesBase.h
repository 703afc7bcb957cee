#pragma once

#include "connector/store/FilePersistence.h"
#include "connector/wire/Keys.h"
#include "platform/engine/PerRun.h"
#include "platform/native/Device.h"

namespace Framewell {

/// Base of a settings object that is kept in an encrypted store of its own; `T` is the derived class.
template <class T>
class UserPropertiesBase {
public:
    virtual ~UserPropertiesBase() = default;

    /// Made and loaded on first use. For the main thread only.
    [[nodiscard]] static T& Instance()
    {
        std::unique_ptr<T>& instance = *s_instance;
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<UserPropertiesBase&>(*instance).Init();
        }
        return *instance;
    }

    /// False when the values could not be stored.
    virtual bool Save() = 0;

protected:
    virtual void Init()
    {
        dataPersistence = std::make_unique<TessaroConnector::FilePersistence>(
            Platform::Device::Get().PersistentDataPath() + "/userproperties/", TessaroConnector::Keys::SharedKey());
        Load();
    }

    virtual void Load() = 0;

    std::unique_ptr<TessaroConnector::IPersistence> dataPersistence;

private:
    static inline Engine::PerRun<std::unique_ptr<T>> s_instance;
};

} // namespace Framewell
