/*
 * Passes visibility on to Qt's input method. The keyboard type, limit, text and method names given
 * to showKeyboard have no effect here.
 */
#include "platform/desktop/DesktopKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace Platform {

bool DesktopKeyboard::isVisible() const
{
    return QGuiApplication::inputMethod()->isVisible();
}

void DesktopKeyboard::showKeyboard(const QString&, int, const QString&, const QString&, const QString&, const QString&)
{
    QGuiApplication::inputMethod()->show();
}

void DesktopKeyboard::hideKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}

} // namespace Platform
