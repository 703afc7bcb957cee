#include "tests/connector/ConnectorTest.h"

#include "connector/users/AccountRequests.h"
#include "connector/wire/Keys.h"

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
    queue.reset();
    store = std::make_unique<FilePersistence>(storePath, Keys::SharedKey());
    queue = std::make_unique<QueueExecutor>("http://backend.test/", 1, store.get(), server, Keys::SharedKey());
    queue->Version = "1.0";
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

void ConnectorTest::Frame()
{
    Step(kFrame);
    queue->Update();
}

void ConnectorTest::Pump(std::chrono::milliseconds time)
{
    for (; time.count() > 0; time -= kFrame)
        Frame();
}

} // namespace TessaroConnector
