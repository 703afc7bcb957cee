#include "helpcenter/entry/QorCenterEvents.h"

#include "helpcenter/text/StringExtension.h"

namespace QorCenterTool {
namespace {

QString TypeName(QorCenterEventType type)
{
    switch (type) {
    case QorCenterEventType::QorCenterOpen:
        return "QorCenterOpen";
    case QorCenterEventType::QorCenterClose:
        return "QorCenterClose";
    case QorCenterEventType::ToggleOn:
        return "ToggleOn";
    case QorCenterEventType::ToggleOff:
        return "ToggleOff";
    case QorCenterEventType::Interaction:
        return "Interaction";
    }
    return {};
}

} // namespace

QorCenterEventArgs::QorCenterEventArgs(const QString& element, QorCenterEventType type)
    : Screen(StringExtension::ApplyEventFormatting("Qor Center"))
    , Element(StringExtension::ApplyEventFormatting(element))
    , Value(type == QorCenterEventType::QorCenterClose || type == QorCenterEventType::ToggleOff ? CloseValue
                                                                                                : OpenValue)
    , Type(type)
{
}

QString QorCenterEventArgs::ToString() const
{
    return QString("Screen: %1 - Element: %2 - Value: %3 - Type: %4").arg(Screen, Element, Value, TypeName(Type));
}

} // namespace QorCenterTool
