#pragma once

#include "connector/store/StoredObject.h"

#include <QStringList>

namespace TessaroConnector {

/// A store of named objects. All who read one name share one object. Anything that can be written as JSON will do.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    /// Throws `std::bad_cast` when the name holds an object of another type.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Get(const QString& name, std::shared_ptr<T> defaultValue = nullptr)
    {
        const StoredObject* stored = Find(name, &StoredObject::Parse<T>);
        return stored ? stored->As<T>() : defaultValue;
    }

    /// False when the value will not outlive the process although it should; it is served until then all the same.
    template <class T>
    bool Put(const QString& name, std::shared_ptr<T> value)
    {
        return Store(name, StoredObject(std::move(value)));
    }

    /// Like `Put`, but throws `std::runtime_error` in place of answering false.
    template <class T>
    void PutWithException(const QString& name, std::shared_ptr<T> value)
    {
        if (!Put(name, std::move(value)))
            throw std::runtime_error("could not store " + name.toStdString());
    }

    virtual bool Remove(const QString& name) = 0;

    /// Moves what is stored under the name out of its way, to a name of its own, so that what is stored there next
    /// does not write over it: the place for an object that could not be read.
    virtual void SetAside(const QString& name) = 0;
    /// Deletes what was set aside.
    virtual void RemoveSetAside() = 0;
    /// What was stored under the name in an earlier run could not be read in this one, and is lost to it.
    [[nodiscard]] virtual bool CouldNotRead(const QString& /*name*/) const { return false; }

    [[nodiscard]] virtual bool Contains(const QString& name) const = 0;
    [[nodiscard]] virtual QStringList Keys() const = 0;

protected:
    using Parser = StoredObject (*)(std::string_view json);

    /// Null when the name is absent. `parse` makes the object where only its JSON is at hand.
    [[nodiscard]] virtual const StoredObject* Find(const QString& name, Parser parse) = 0;
    virtual bool Store(const QString& name, StoredObject object) = 0;
};

} // namespace TessaroConnector
