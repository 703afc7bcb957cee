/*
 * Gathers window events as samples between frames and turns them, in BeginFrame, into the touches
 * and the back key that the frame reads. The recorder filters an event before the items get it, so
 * it can withhold fingers while taps are held; NoteDelivered comes after the items and marks a
 * press that one of them grabbed. Both work on the same queue, where samples wait until a frame
 * can take them.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Transform.h"

#include <QKeyEvent>
#include <QSet>

#include <algorithm>
#include <deque>
#include <optional>

namespace Engine::Input {
namespace {

constexpr int kMouseFingerId = 1000;

struct Sample {
    int fingerId;
    TouchPhase phase;
    QPointF position;
    bool isTaken = false;
};

/// Notes what the window receives between two frames, and lets it through to the items unless taps are held.
class Recorder : public QObject {
public:
    std::deque<Sample> samples;
    int backPresses = 0;
    std::optional<Seconds> lastLift;
    std::optional<Seconds> holdUntil;

    /// The fingers that came down while taps were held, until they lift.
    QSet<int> heldFingers;

    // The end itself still counts, so a hold until the present time lasts for as long as the clock
    // shows that time.
    [[nodiscard]] bool IsHolding() const { return holdUntil && Clock::Time() <= *holdUntil; }

    // Only ever lengthens the hold: one until 5.0 s stays when 4.2 s is asked for.
    void HoldUntil(Seconds until) { holdUntil = std::max(until, holdUntil.value_or(until)); }

    void NoteTaken(const QPointerEvent& event)
    {
        for (const QEventPoint& point : event.points()) {
            if (point.state() != QEventPoint::Pressed)
                continue;
            const bool isTaken = event.exclusiveGrabber(point) || !event.passiveGrabbers(point).isEmpty();
            const int fingerId = FingerIdOf(event, point);
            // Searches from the back, since an earlier touch with the same id may still be queued.
            // Only a Began sample is marked, as Take reads the mark from no other.
            const auto sample = std::find_if(samples.rbegin(), samples.rend(),
                                             [fingerId](const Sample& sample) { return sample.fingerId == fingerId; });
            if (sample != samples.rend() && sample->phase == TouchPhase::Began)
                sample->isTaken = isTaken;
        }
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return FilterMouse(*static_cast<QMouseEvent*>(event));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return FilterFingers(*static_cast<QTouchEvent*>(event));
        case QEvent::TouchCancel:
            CancelFingers();
            // No release follows a cancel, so the held ids would linger here.
            heldFingers.clear();
            return false;
        case QEvent::KeyPress:
            return RecordKey(*static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

    static int FingerIdOf(const QPointerEvent& event, const QEventPoint& point)
    {
        return event.isSinglePointEvent() ? kMouseFingerId : point.id();
    }

    /// Whether the finger's event is to be kept from the items, as it came down while taps were held.
    bool IsHeld(int fingerId, QEventPoint::State state)
    {
        if (state == QEventPoint::Pressed) {
            if (!IsHolding()) {
                // An id left over from a touch whose release never came must not hold this new
                // one.
                heldFingers.remove(fingerId);
                return false;
            }
            heldFingers.insert(fingerId);
            return true;
        }
        if (!heldFingers.contains(fingerId))
            return false;
        // A held tap is one of the taps it followed, and so may be followed by yet another.
        if (state == QEventPoint::Released) {
            heldFingers.remove(fingerId);
            HoldUntil(Clock::Time() + kDoubleTapTime);
        }
        return true;
    }

    bool FilterMouse(const QMouseEvent& event)
    {
        const bool isMove = event.type() == QEvent::MouseMove;
        // A move has no button of its own, so the buttons that are down tell whether it is a drag.
        // Mouse events made from a touch screen go unrecorded, or the finger would count twice.
        const bool isLeft = isMove ? event.buttons().testFlag(Qt::LeftButton) : event.button() == Qt::LeftButton;
        if (!isLeft || event.deviceType() == QInputDevice::DeviceType::TouchScreen)
            return false;
        // The second press of a double click comes with an event of its own, which goes where that press went.
        if (event.type() == QEvent::MouseButtonDblClick)
            return heldFingers.contains(kMouseFingerId);
        if (IsHeld(kMouseFingerId, event.points().constFirst().state()))
            return true;
        Record(kMouseFingerId, event.points().constFirst(), isMove);
        return false;
    }

    bool FilterFingers(const QTouchEvent& event)
    {
        // One event carries several fingers and is withheld only when all of them are held; the
        // free ones are recorded one by one.
        bool isEveryFingerHeld = true;
        for (const QEventPoint& point : event.points()) {
            if (IsHeld(point.id(), point.state()))
                continue;
            isEveryFingerHeld = false;
            if (point.state() != QEventPoint::Stationary)
                Record(point.id(), point, point.state() == QEventPoint::Updated);
        }
        return isEveryFingerHeld;
    }

    void Record(int fingerId, const QEventPoint& point, bool isMove)
    {
        const TouchPhase edge = point.state() == QEventPoint::Pressed ? TouchPhase::Began : TouchPhase::Ended;
        // HoldTaps counts the double-tap time from here. A held finger's lift does not come this
        // way; IsHeld lengthens the hold for it instead.
        if (!isMove && edge == TouchPhase::Ended)
            lastLift = Clock::Time();
        samples.push_back({fingerId, isMove ? TouchPhase::Moved : edge, WindowToWorld(point.scenePosition())});
    }

    void CancelFingers()
    {
        for (const Touch& touch : Touches())
            samples.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }

    bool RecordKey(const QKeyEvent& event)
    {
        if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back)
            return false;
        // Repeats are swallowed but not counted, so a key kept down is one press.
        backPresses += event.isAutoRepeat() ? 0 : 1;
        return true;
    }
};

struct State {
    Recorder recorder;
    std::vector<Touch> touches;
    bool isBackPressed = false;
    bool isMultiTouchEnabled = true;
};
PerRun<State> s_state;

/// Adds a sample to this frame's touches; false when it has to wait for the next frame.
bool Take(const Sample& sample)
{
    auto& touches = s_state->touches;
    const auto touch = std::ranges::find(touches, sample.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // A finger refused here is never tracked, so its later moves and its lift find no touch
        // and are dropped as well.
        const bool hasRoom = s_state->isMultiTouchEnabled || std::ranges::none_of(touches, &Touch::IsDown);
        if (sample.phase == TouchPhase::Began && hasRoom)
            touches.push_back({sample.fingerId, sample.phase, sample.position, {sample.position}, sample.isTaken});
        return true;
    }
    // A touch that began or ended in this frame takes nothing more, which spreads a quick tap over
    // two frames: Began in the first, Ended in the second. BeginFrame stops at the first refusal,
    // so samples behind it wait too and the order is kept.
    if (touch->phase == TouchPhase::Began || !touch->IsDown())
        return false;
    if (sample.phase == TouchPhase::Began) {
        // The release was lost, to another window for instance.
        touch->phase = TouchPhase::Canceled;
        // The press stays at the head of the queue; the next frame erases the canceled touch and
        // takes the press as a new one.
        return false;
    }
    touch->phase = sample.phase;
    touch->position = sample.position;
    touch->path.push_back(sample.position);
    return true;
}

} // namespace

std::span<const Touch> Touches()
{
    return s_state->touches;
}

void SetMultiTouchEnabled(bool isEnabled)
{
    s_state->isMultiTouchEnabled = isEnabled;
}

bool IsBackPressed()
{
    return s_state->isBackPressed;
}

void ConsumeBackKey()
{
    s_state->isBackPressed = false;
}

void HoldTaps()
{
    Recorder& recorder = s_state->recorder;
    // The later of two ends wins. After a lift at 10.0 s, a call at 10.1 s holds until 10.3 s,
    // while a call at 12.0 s holds until 12.0 s.
    recorder.HoldUntil(Clock::Time());
    if (recorder.lastLift)
        recorder.HoldUntil(*recorder.lastLift + kDoubleTapTime);
}

void HoldTapsFor(Seconds duration)
{
    HoldTaps();
    s_state->recorder.HoldUntil(Clock::Time() + duration);
}

bool IsHoldingTaps()
{
    return s_state->recorder.IsHolding();
}

void ListenTo(QWindow& window)
{
    window.installEventFilter(&s_state->recorder);
}

void NoteDelivered(const QEvent& event)
{
    // A mouse event from a touch screen would be looked up under the mouse's id, though its finger
    // was recorded under its own. TouchUpdate counts because a second finger comes down in one.
    const bool isMousePress = event.type() == QEvent::MouseButtonPress
        && static_cast<const QMouseEvent&>(event).deviceType() != QInputDevice::DeviceType::TouchScreen;
    if (isMousePress || event.type() == QEvent::TouchBegin || event.type() == QEvent::TouchUpdate)
        s_state->recorder.NoteTaken(static_cast<const QPointerEvent&>(event));
}

void BeginFrame()
{
    State& state = *s_state;
    state.isBackPressed = state.recorder.backPresses > 0;
    // Uses up one press a frame, so two presses between frames show in two successive frames.
    state.recorder.backPresses -= state.isBackPressed ? 1 : 0;

    // Touches that ended have been seen for one frame. They go before any sample is taken, so that
    // the same finger id can begin again.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.path.clear();
    }
    auto& samples = state.recorder.samples;
    while (!samples.empty() && Take(samples.front()))
        samples.pop_front();
    // A finger that did not move gets its position as its path, so readers never meet an empty
    // one.
    for (Touch& touch : state.touches) {
        if (touch.path.empty())
            touch.path.push_back(touch.position);
    }
}

} // namespace Engine::Input
