// The environment file, which both the app and the local backend read: the server's address and keys.

#include "connector/environment/Environment.h"
#include "backend/core/Config.h"
#include "tests/fuzz/Fuzz.h"

#include <QTemporaryDir>

#include <exception>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    // The app tells the player the line of the error and stops.
    Fuzz::Refusing<std::runtime_error>([&] {
        const auto environment = TessaroConnector::Environment::Parse(QByteArray(text.data(), qsizetype(size)));
        for (const auto& parameter : environment.parameters)
            std::ignore = QByteArray::fromHex(parameter.value.toUtf8());
    });

    // The backend says what is wrong and stops.
    static const QTemporaryDir directory;
    const std::string file = directory.filePath("environment.json").toStdString();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(size));
    Fuzz::Refusing<std::exception>([&] { std::ignore = Backend::Config::FromEnvironmentFile(file); });
    return 0;
}
