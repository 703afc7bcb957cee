#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Ends this run of the app: destroys the scene, then every PerRun value, newest first.
void EndRun();

namespace Detail {
void AtEndOfRun(std::function<void()> reset);
}

/// Static state that is made on first use and lasts until EndRun, so that tests can restart the app in one process.
template <class T>
class PerRun {
public:
    [[nodiscard]] T& operator*()
    {
        if (!m_value) {
            m_value = std::make_unique<T>();
            Detail::AtEndOfRun([this] { m_value.reset(); });
        }
        return *m_value;
    }

    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> m_value;
};

} // namespace Engine
