/*
 * Passes a show, a hide or a cancel on to the activators of the child items and joins their
 * reports into one. The members are collected anew for each call, so children added in the
 * meantime take part.
 */
#include "framework/transitions/ChildrenCustomActivator.h"

#include "framework/transitions/SceneObjectExtensions.h"

namespace Framewell {

using namespace Engine;

void ChildrenCustomActivator::CancelTransition()
{
    for (CustomActivator* member : MembersBelow(Item()))
        member->CancelTransition();
}

void ChildrenCustomActivator::ActivateMembers(bool activate, const Callback<>& callback)
{
    const auto members = MembersBelow(Item());
    // With no members nothing would ever count down, so an empty group reports at once.
    if (members.empty()) {
        callback();
        return;
    }
    // Relies on the copies handed to the members sharing one count: with three members it goes to
    // 2, then 1, and the third report calls back.
    const Callback<> countDown(this, [callback, remaining = members.size()]() mutable {
        if (--remaining == 0)
            callback();
    });
    for (const CustomActivator* member : members)
        SceneObjectExtensions::CustomActivate(member->Item(), activate, {}, countDown);
}

std::vector<CustomActivator*> ChildrenCustomActivator::MembersBelow(const QQuickItem* parent) const
{
    std::vector<CustomActivator*> members;
    for (QQuickItem* child : parent->childItems()) {
        auto* activator = GetComponent<CustomActivator>(child);
        // A nested group is no member itself. A recursive search takes its children directly, and
        // counting the group as well would run them twice.
        if (activator && !GetComponent<ChildrenCustomActivator>(child))
            members.push_back(activator);
        if (m_recursive)
            std::ranges::copy(MembersBelow(child), std::back_inserter(members));
    }
    return members;
}

} // namespace Framewell
