// A localization table, as the app loads the one of the interface's language; then each of its texts as the app puts
// it on a label: with its placeholders filled, and as the markup of a rich text.

#include "framework/localization/LocalizeRich.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Framewell;
    Fuzz::Device& device = Fuzz::Device::Get();
    const QByteArray table(reinterpret_cast<const char*>(data), qsizetype(size));
    device.Write("English.xml", table);
    device.Resources().Redirect("Localization/English", device.File("English.xml"));
    std::ignore = LocalizationManager::SetUpDictionary();

    static const QRegularExpression name(R"(name="([^"]*)\")");
    for (const QRegularExpressionMatch& match : name.globalMatch(QString::fromUtf8(table))) {
        const QString key = match.captured(1);
        std::ignore = Localize(key, "{1}", 2, "<b>");
        std::ignore = LocalizeRich(key, "{0}", Engine::RichText("x").Bold()).Spans();
        for (const qint64 count : {qint64(0), qint64(1), qint64(22), qint64(-1'000'000)})
            std::ignore = LocalizeCount(key, count);
    }
    return 0;
}
