// The file of the connector's encrypted store that holds the backlog of requests that must still reach the server. The
// input is the file's JSON, which the target encrypts as the store does, and also the file's raw bytes, so that the
// decryption is explored too.

#include "connector/queue/PersistedRequests.h"
#include "connector/queue/QueueExecutor.h"
#include "connector/store/FilePersistence.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/Keys.h"
#include "tests/fuzz/Device.h"
#include "tests/fuzz/Fuzz.h"

#include <QDir>

namespace {

using namespace TessaroConnector;

QString EmptyDirectory()
{
    const QString path = Fuzz::Device::Get().File("store");
    QDir(path).removeRecursively();
    return path;
}

/// The store over a directory of its own, which holds only what the target writes.
struct Store {
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(files.GetPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            Fuzz::Fail("a file of the store cannot be written");
    }

    FilePersistence files{EmptyDirectory(), Keys::SharedKey()};
};

void ReadBacklog(const QByteArray& file)
{
    Store store;
    store.Write(QueueExecutor::PersistedRequestKey, file);
    const auto backlog = store.files.Get(QueueExecutor::PersistedRequestKey, std::make_shared<PersistedRequests>());
    // What the queue asks of each stored request before it sends it again.
    for (const auto& request : backlog->Requests) {
        if (!request)
            continue;
        std::ignore = request->userId();
        std::ignore = request->session();
        std::ignore = request->timestamp();
        std::ignore = request->StoredText();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Device::Get();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray sealed = Encryption::Encrypt(input, Keys::SharedKey(), Keys::StoreIV());
    ReadBacklog(input);
    ReadBacklog(sealed);
    return 0;
}
