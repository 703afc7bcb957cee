/*
 * Turns the command line into Options or throws one line that names the problem and the usage.
 * Parsing goes from syntax to stray arguments, required options and the device kind, and the first
 * problem found ends it.
 */
#include "app/Options.h"

#include <QCommandLineParser>

#include <stdexcept>

namespace Vorlex {
namespace {

[[noreturn]] void Refuse(const QString& problem)
{
    const QString usage = "Usage: vorlex --environment FILE --data-dir DIR [--device phone|tablet]";
    throw std::runtime_error((problem + ' ' + usage).toStdString());
}

} // namespace

Options Options::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"environment", {}, "FILE"}, {"data-dir", {}, "DIR"}, {"device", {}, "KIND", "phone"}});
    // parse() reports errors through its result, whereas process() would end the program itself.
    if (!parser.parse(arguments))
        Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    for (const char* required : {"environment", "data-dir"}) {
        // The emptiness test catches an absent option and also one given without text, as in
        // "--data-dir=".
        if (parser.value(required).isEmpty())
            Refuse(QString("Missing option '--%1'.").arg(required));
    }

    // Without the option this is "phone", the default declared above.
    const QString device = parser.value("device");
    if (device != "phone" && device != "tablet")
        Refuse(QString("Unknown device '%1'.").arg(device));
    return {parser.value("environment"), parser.value("data-dir"),
            device == "tablet" ? Platform::DeviceProfile::Tablet() : Platform::DeviceProfile::Phone()};
}

} // namespace Vorlex
