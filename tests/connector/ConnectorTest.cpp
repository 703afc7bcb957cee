/*
 * Sets up a request queue over a file store and a scripted server, and moves it forward frame by
 * frame in simulated time. The constructor scripts the login answer and then calls Restart, which
 * builds the store and the queue anew from the same folder. Nothing is sent by waiting: tests call
 * Pump or Frame, which advance the clock and update the queue.
 */
#include "tests/connector/ConnectorTest.h"

#include "connector/users/AccountRequests.h"
#include "connector/wire/Keys.h"

#include <QDir>

#include <algorithm>

namespace TessaroConnector {

ConnectorTest::ConnectorTest()
{
    SessionUser user;
    user.userId = kUserId;
    user.session = kSession;
    server.On("user/login", Testing::Reply::Ok(user));
    Restart();
}

void ConnectorTest::Restart()
{
    // The queue holds a plain pointer to the store, so it has to go before the store is replaced.
    queue.reset();
    store = std::make_unique<FilePersistence>(storePath, Keys::SharedKey());
    queue = std::make_unique<QueueExecutor>("http://backend.test/", 1, store.get(), server, Keys::SharedKey());
    queue->Version = "1.0";
    // The user and session are set before the persisted requests are queued, so those go out under
    // the new login. The cast is to a reference and throws if the answer is of another class.
    queue->ListenToRequests<RequestLogin>({&owner, [this](std::type_index, const std::shared_ptr<Response>& answer) {
                                               const auto& user = dynamic_cast<const SessionUser&>(*answer);
                                               queue->UserId = user.userId;
                                               queue->Session = user.session;
                                               queue->QueuePersistedRequests();
                                           }});
}

void ConnectorTest::SendLogin()
{
    queue->QueueRequest(RequestLogin());
    Pump();
}

void ConnectorTest::LogIn()
{
    SendLogin();
    server.ForgetSent();
}

std::vector<std::string> ConnectorTest::Logged() const
{
    std::vector<std::string> lines;
    std::ranges::transform(logLines, std::back_inserter(lines), &QString::toStdString);
    return lines;
}

QStringList ConnectorTest::DamagedCopies(const QString& fileName) const
{
    const QDir folder(storePath);
    QStringList paths;
    // The copies' names begin with a dot, so they are listed only with the Hidden flag. Sorting by
    // name is what puts the oldest first.
    for (const QString& name :
         folder.entryList({'.' + fileName + ".damaged-*"}, QDir::AllEntries | QDir::Hidden, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

void ConnectorTest::Frame()
{
    Step(kFrame);
    queue->Update();
}

void ConnectorTest::Pump(std::chrono::milliseconds time)
{
    // The default of 3 seconds makes 24 frames of 125 ms. A remainder shorter than a frame still
    // gets a whole one, and a time of zero runs none.
    for (; time.count() > 0; time -= kFrame)
        Frame();
}

} // namespace TessaroConnector
