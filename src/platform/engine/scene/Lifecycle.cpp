/*
 * Takes behaviours through their stages and makes their calls. Register queues a new one, Wake
 * gives it Awake, FollowActivity enables or disables it, and BeginFrame gives it Start before
 * CallRunning reaches it. Calls may create, disable or destroy other behaviours, so the loops that
 * make them run over copies of guarded pointers and check each entry again.
 */
#include "platform/engine/scene/Lifecycle.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

struct State {
    std::vector<QPointer<Behaviour>> all;
    std::vector<QPointer<Behaviour>> running; ///< By turn, then in the order they were enabled.
    std::vector<QPointer<Behaviour>> changed; ///< Made, shown or hidden by QML since the last frame.
    std::vector<QPointer<QObject>> destroyed;
};
PerRun<State> s_state;

} // namespace

void Lifecycle::Register(Behaviour& behaviour)
{
    // Turned away here, a behaviour stays in Building and gets no calls. The other methods rely on
    // this when they use Item() unchecked.
    if (!behaviour.Item()) {
        qWarning("%s must be declared inside an item", behaviour.metaObject()->className());
        return;
    }
    behaviour.m_lifeStage = Behaviour::LifeStage::Built;
    s_state->all.emplace_back(&behaviour);
    s_state->changed.emplace_back(&behaviour);
    // Only queues the change; the next BeginFrame acts on it, unless SetActive has done so by
    // then.
    QObject::connect(behaviour.Item(), &QQuickItem::visibleChanged, &behaviour,
                     [&behaviour] { s_state->changed.emplace_back(&behaviour); });
}

Lifecycle::List Lifecycle::InCallOrder(QQuickItem* root)
{
    const auto found = GetComponentsInChildren<Behaviour>(root);
    List behaviours(found.begin(), found.end());
    // Stable, so that behaviours of the same turn keep the order of the tree.
    std::ranges::stable_sort(behaviours, {}, [](const auto& behaviour) { return behaviour->GetTurn(); });
    return behaviours;
}

void Lifecycle::Wake(QQuickItem* root)
{
    const List behaviours = InCallOrder(root);
    for (const auto& behaviour : behaviours) {
        if (!behaviour || behaviour->m_lifeStage != Behaviour::LifeStage::Built)
            continue;
        // Set before the call, so that a Wake from within Awake does not wake it twice.
        behaviour->m_lifeStage = Behaviour::LifeStage::Awake;
        Shielded([&] { behaviour->Awake(); });
    }
    FollowActivity(behaviours);
}

void Lifecycle::FollowActivity(QQuickItem* root)
{
    FollowActivity(InCallOrder(root));
}

void Lifecycle::FollowActivity(const List& behaviours)
{
    for (const auto& behaviour : behaviours) {
        if (behaviour)
            FollowActivity(*behaviour);
    }
}

void Lifecycle::FollowActivity(Behaviour& behaviour)
{
    if (behaviour.m_lifeStage != Behaviour::LifeStage::Awake && behaviour.m_lifeStage != Behaviour::LifeStage::Started)
        return;
    // Routines depend on visibility alone: disabling a behaviour on a visible item leaves them
    // running.
    if (!behaviour.Item()->isVisible())
        behaviour.StopAllRoutines();
    SetRunning(behaviour, behaviour.IsActiveAndEnabled());
}

void Lifecycle::SetRunning(Behaviour& behaviour, bool isRunning)
{
    // The flag changes before the call, so repeated requests end here and an OnEnable that
    // disables its own behaviour works.
    if (std::exchange(behaviour.m_isRunning, isRunning) == isRunning)
        return;
    auto& running = s_state->running;
    // Dead entries must go too, as the search below calls GetTurn on each one left.
    std::erase_if(running, [&](const auto& other) { return !other || other == &behaviour; });
    if (isRunning) {
        const auto turn = [](const auto& other) { return other->GetTurn(); };
        // Goes behind its equals: a Normal one joins Early, Normal, Late between the last two.
        running.emplace(std::ranges::upper_bound(running, behaviour.GetTurn(), {}, turn), &behaviour);
    }
    Shielded([&] { isRunning ? behaviour.OnEnable() : behaviour.OnDisable(); });
}

void Lifecycle::End(Behaviour& behaviour)
{
    // Marked first, so that a Destroy from within OnDisable or OnDestroy does not end it twice.
    // One that never woke gets neither call.
    const Behaviour::LifeStage stage = std::exchange(behaviour.m_lifeStage, Behaviour::LifeStage::Destroyed);
    if (stage != Behaviour::LifeStage::Awake && stage != Behaviour::LifeStage::Started)
        return;
    SetRunning(behaviour, false);
    Shielded([&] { behaviour.OnDestroy(); });
    // Comes last, to stop routines that OnDisable or OnDestroy started as well.
    behaviour.StopAllRoutines();
}

void Lifecycle::Destroy(QQuickItem* root)
{
    for (const auto& behaviour : InCallOrder(root)) {
        if (behaviour)
            End(*behaviour);
    }
    root->setVisible(false);
    // Leaves the tree at once though the object lives on; Scene::Clear needs this for its loop to
    // end.
    root->setParentItem(nullptr);
    s_state->destroyed.emplace_back(root);
}

void Lifecycle::Destroy(Behaviour& behaviour)
{
    End(behaviour);
    s_state->destroyed.emplace_back(&behaviour);
}

std::vector<Behaviour*> Lifecycle::All()
{
    std::vector<Behaviour*> behaviours;
    std::ranges::copy_if(s_state->all, std::back_inserter(behaviours), [](const auto& behaviour) {
        return behaviour && behaviour->m_lifeStage != Behaviour::LifeStage::Destroyed;
    });
    return behaviours;
}

void Lifecycle::BeginFrame()
{
    // Emptied first, so that what the calls below change is queued for the next frame.
    const List changed = std::exchange(s_state->changed, {});
    const auto isNew = [](const auto& behaviour) {
        return behaviour && behaviour->m_lifeStage == Behaviour::LifeStage::Built;
    };
    // One new behaviour is enough to wake from the root, which gives all new ones their Awake in
    // call order, not in the order they registered.
    if (std::ranges::any_of(changed, isNew))
        Wake(Scene::Root());
    FollowActivity(changed);

    // One that is first enabled by another's Start is not in this copy; it gets its Start, and so
    // its first Update, in the next frame.
    for (const auto& behaviour : List(s_state->running)) {
        if (!behaviour || !behaviour->m_isRunning || behaviour->m_lifeStage != Behaviour::LifeStage::Awake)
            continue;
        behaviour->m_lifeStage = Behaviour::LifeStage::Started;
        Shielded([&] { behaviour->Start(); });
    }
}

void Lifecycle::CallRunning(void (Behaviour::*call)())
{
    for (const auto& behaviour : List(s_state->running)) {
        if (behaviour && behaviour->m_isRunning && behaviour->m_lifeStage == Behaviour::LifeStage::Started)
            Shielded([&] { (behaviour->*call)(); });
    }
}

void Lifecycle::Update()
{
    CallRunning(&Behaviour::Update);
}

void Lifecycle::LateUpdate()
{
    CallRunning(&Behaviour::LateUpdate);
}

void Lifecycle::DeleteDestroyed()
{
    if (s_state->destroyed.empty())
        return;
    // An object already deleted along with its parent reads as null here, and deleting null does
    // nothing.
    for (const auto& object : std::exchange(s_state->destroyed, {}))
        delete object.data();
    std::erase(s_state->all, nullptr);
}

} // namespace Engine
