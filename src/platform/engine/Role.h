#pragma once

#include <QtGlobal>

#include <typeinfo>
#include <vector>

namespace Engine {

/// Base of an interface that code reaches without being handed it: a native service, or a higher layer seen from a
/// lower one. An implementation fills the role while it lives and the newest wins, so a test overrides one by
/// declaring a local variable.
template <class Interface>
class Role {
public:
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    /// The implementation, or null while nothing fills the role.
    [[nodiscard]] static Interface* Find()
    {
        return Holders().empty() ? nullptr : static_cast<Interface*>(Holders().back());
    }

    /// The implementation of a role that is always filled.
    [[nodiscard]] static Interface& Get()
    {
        if (Holders().empty())
            qFatal("Nothing fills the role %s", typeid(Interface).name());
        return *static_cast<Interface*>(Holders().back());
    }

protected:
    Role() { Holders().push_back(this); }
    virtual ~Role() { std::erase(Holders(), this); }

private:
    static std::vector<Role*>& Holders()
    {
        static std::vector<Role*> holders;
        return holders;
    }
};

} // namespace Engine
