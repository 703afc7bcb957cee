#pragma once

#include "platform/engine/Role.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Framewell {

/// The namespace only carries the enumeration into QML, where it reads `HeaderButton.Back`.
namespace HeaderButton {
Q_NAMESPACE
QML_ELEMENT

enum class Option { Back, Store, Settings, Done, Next, Save, Chat, Language, Time, InkGained, PracticeDone };
Q_ENUM_NS(Option)
} // namespace HeaderButton

using HeaderButtonOption = HeaderButton::Option;

/// The bar above the screens, as the navigation sees it.
class Header : public Engine::Role<Header> {
public:
    /// Shows the translated title, or the logo for an empty one.
    virtual void SetLocalizedTitle(const QString& title) = 0;

    /// Shows exactly these buttons.
    virtual void EnableButtons(const QList<HeaderButtonOption>& options) = 0;
};

} // namespace Framewell
