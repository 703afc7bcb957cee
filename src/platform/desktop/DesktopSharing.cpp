/*
 * Turns each kind of share into a draft on a simulated sheet and reports the player's choice to a
 * scene object given by name. The public methods only compose the text; ShowDraft adds the
 * picture's name, shows the sheet and sends the answer.
 */
#include "platform/desktop/DesktopSharing.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/scene/Scene.h"

#include <QFileInfo>

namespace Platform {
namespace {

void ShowDraft(const QString& title, QString text, const Sharing::OptionalText& imagePath, const QString& objectName,
               const QString& callbackMethod)
{
    if (imagePath)
        text += "\n\nPicture: " + QFileInfo(*imagePath).fileName();
    // Any choice is sent as the text "true", and a sheet closed without one as "false".
    const auto report = [=](std::optional<int> choice) {
        Engine::Scene::SendMessage(objectName, callbackMethod, choice ? "true" : "false");
    };
    SimulatedSheet::Show({.title = title, .body = text, .choices = {"Answer as if shared"}},
                         SimulatedSheet::Answer::Unowned(report));
}

} // namespace

void DesktopSharing::share(const QString& message, const OptionalText& imagePath, const OptionalText& url,
                           const QString& objectName, const QString& callbackMethod)
{
    ShowDraft("Twitter post", url ? message + '\n' + *url : message, imagePath, objectName, callbackMethod);
}

void DesktopSharing::smsShare(const QString& message, const OptionalText& imagePath, const QString& objectName,
                              const QString& callbackMethod)
{
    ShowDraft("Text message", message, imagePath, objectName, callbackMethod);
}

void DesktopSharing::emailShare(const QString& recipient, const QString& subject, const QString& body,
                                const OptionalText& imagePath, const QString& objectName, const QString& callbackMethod)
{
    // The arg() with three texts fills all markers in one pass, so a "%1" typed into the subject
    // or body stays as it is.
    ShowDraft("E-mail", QString("To: %1\nSubject: %2\n\n%3").arg(recipient, subject, body), imagePath, objectName,
              callbackMethod);
}

} // namespace Platform
