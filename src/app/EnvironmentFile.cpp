/*
 * Redirects the environment resource to a chosen file and checks its values at once, so that a bad
 * file stops the start with a readable message. ApiRoot later reads the address under the same key
 * that the check used.
 */
#include "app/EnvironmentFile.h"

#include "connector/environment/Environment.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Vorlex {

using TessaroConnector::Environment;

namespace {

const char* ApiRootKey()
{
    return Environment::IsDevelopment() ? "apiURL" : "productionApiURL";
}

void Require(const QString& key, const QString& pattern, const QString& expectation)
{
    // Anchoring makes the pattern cover the whole value: 63 or 65 digits fail a {64} pattern. A
    // missing parameter counts as empty text, which none of the patterns below accepts.
    const QRegularExpression form(QRegularExpression::anchoredPattern(pattern));
    if (!form.match(Environment::GetParameterValue(key).value_or("")).hasMatch())
        throw std::runtime_error(QString("the parameter \"%1\" must be %2").arg(key, expectation).toStdString());
}

void Check()
{
    if (!Environment::Instance())
        throw std::runtime_error("it cannot be read");
    Require(ApiRootKey(), "https?://.+", "an http or https address");
    Require("sharedKey", "[0-9a-fA-F]{64}", "64 hexadecimal digits");
    Require("storeIV", "[0-9a-fA-F]{32}", "32 hexadecimal digits");
    Require("signingPrefix", ".{6}", "6 characters");
    Require("passwordPrefix", ".{8}", "8 characters");
}

} // namespace

void UseEnvironmentFile(Engine::Resources& resources, const QString& file)
{
    // The redirect precedes Check, which reads the environment.
    resources.Redirect(Environment::kResourceName, file);
    try {
        Check();
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error("the environment file " + file.toStdString() + " is unusable: " + problem.what());
    }
}

QString ApiRoot()
{
    return Environment::GetParameterValue(ApiRootKey()).value_or("");
}

} // namespace Vorlex
