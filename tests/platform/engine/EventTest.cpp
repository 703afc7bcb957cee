/*
 * Covers who hears an event and in what order, including changes that a handler makes while the
 * event is being raised.
 */
#include "platform/engine/Event.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Event, CallsLivingOwnersInSubscriptionOrder)
{
    std::vector<int> heard;
    QObject staying;
    auto leaving = std::make_unique<QObject>();
    Event<int> event;
    event.Subscribe(&staying, [&](int value) { heard.push_back(value); });
    // A handler may leave out the event's value.
    event.Subscribe(leaving.get(), [&] { heard.push_back(0); });
    event.Subscribe(&staying, [&](int value) { heard.push_back(-value); });

    event.Raise(1);
    leaving.reset();
    event.Raise(2);

    EXPECT_THAT(heard, ElementsAre(1, 0, -1, 2, -2));
}

TEST(Event, MayBeChangedAndDestroyedWhileItFires)
{
    std::vector<std::string> heard;
    QObject first, second, third;
    auto event = std::make_unique<Event<>>();
    // The handler goes on using its captures after unsubscribing itself, so Raise must keep it
    // alive until it returns. What it subscribes waits for the next raise.
    event->Subscribe(&first, [&] {
        event->Unsubscribe(&first);
        event->Unsubscribe(&second);
        event->Subscribe(&third, [&] {
            // Ends the raise, so the handler after this one is not called.
            event.reset();
            heard.emplace_back("destroyer");
        });
        event->Subscribe(&third, [&] { heard.emplace_back("after the end"); });
        heard.emplace_back("first");
    });
    event->Subscribe(&second, [&] { heard.emplace_back("second"); });

    event->Raise();
    EXPECT_THAT(heard, ElementsAre("first"));
    event->Raise();
    EXPECT_THAT(heard, ElementsAre("first", "destroyer"));
}

} // namespace
} // namespace Engine
