/*
 * Builds the record of a player's action and delivers it to the subscribers. Handlers sit behind
 * shared pointers: unsubscribing blanks them in place, and the next subscription sweeps the blanks
 * out.
 */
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
    // Reached only by a number outside the enum.
    return {};
}

} // namespace

// Only two types give the closing value: ToggleOff reads "close", while a plain Interaction reads
// "open".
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

void QorCenterEvent::Subscribe(Handler handler)
{
    const std::scoped_lock lock(m_lock);
    std::erase_if(m_handlers, [](const auto& held) { return !*held; });
    m_handlers.push_back(std::make_shared<Handler>(std::move(handler)));
}

void QorCenterEvent::Unsubscribe(const QObject* owner)
{
    // Blanked and not erased, since a raise in progress walks a copied list that shares these
    // handlers and so sees the change.
    const std::scoped_lock lock(m_lock);
    for (const auto& handler : m_handlers) {
        if (handler->Owner() == owner)
            *handler = nullptr;
    }
}

bool QorCenterEvent::HasHandlers() const
{
    const std::scoped_lock lock(m_lock);
    // Blanked entries may linger in the list, so its size would not answer this.
    return std::ranges::any_of(m_handlers, [](const auto& held) { return static_cast<bool>(*held); });
}

void QorCenterEvent::Raise(QObject* sender, const QorCenterEventArgs& args) const
{
    const std::scoped_lock lock(m_lock);
    // The copy keeps the loop valid when a handler subscribes another, which then first runs at
    // the next raise.
    const auto handlers = m_handlers;
    for (const auto& handler : handlers)
        (*handler)(sender, args);
}

} // namespace QorCenterTool
