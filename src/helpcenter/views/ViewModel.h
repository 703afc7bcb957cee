/*
 * Describes what a view is showing, by id, name and description. Views use the id to request
 * content and to recognise what they already hold, and the name for titles, the banner and events.
 */
#pragma once

#include "helpcenter/content/HelpDeskModels.h"

#include <memory>

namespace QorCenterTool {

/// What a view shows.
class IViewModel {
public:
    virtual ~IViewModel() = default;
    [[nodiscard]] virtual qint64 Id() const = 0;
    virtual void SetId(qint64 id) = 0;
    [[nodiscard]] virtual QString Name() const = 0;
    virtual void SetName(const QString& name) = 0;
    [[nodiscard]] virtual QString Description() const = 0;
    virtual void SetDescription(const QString& description) = 0;
};

// A plain holder of copied values, with an optional link to the model it was opened from.
class HelpCenterViewModel : public IViewModel {
public:
    HelpCenterViewModel() = default;
    HelpCenterViewModel(qint64 id, QString name, QString description)
        : _id(id)
        , _name(std::move(name))
        , _description(std::move(description))
    {
    }
    // Copies the fields, so the model outlives the response that the entry came from.
    HelpCenterViewModel(const CategoryModel& entry, std::shared_ptr<const IViewModel> parent)
        : _id(entry.id)
        , _name(entry.name)
        , _description(entry.description)
        , ParentModel(std::move(parent))
    {
    }

    [[nodiscard]] qint64 Id() const override { return _id; }
    void SetId(qint64 id) override { _id = id; }
    [[nodiscard]] QString Name() const override { return _name; }
    void SetName(const QString& name) override { _name = name; }
    [[nodiscard]] QString Description() const override { return _description; }
    void SetDescription(const QString& description) override { _description = description; }

private:
    // An empty view also has 0 as its cache id, so a model needs another id for its content to be
    // requested.
    qint64 _id = 0;
    QString _name;
    QString _description;

public:
    // Shared ownership keeps the whole chain of parents alive as long as this model; it is null
    // for a model without a parent.
    std::shared_ptr<const IViewModel> ParentModel;
};

} // namespace QorCenterTool
