#pragma once

#include "framework/transitions/CustomActivator.h"

#include <vector>

namespace Framewell {

/// Shows and hides a group through the transitions of its children, and calls back when the last has ended.
class ChildrenCustomActivator : public Framewell::CustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool recursive MEMBER m_recursive)

public:
    void Show(Delay, Engine::Callback<> callback) override { ActivateMembers(true, callback); }
    void Hide(Delay, Engine::Callback<> callback) override { ActivateMembers(false, callback); }
    void CancelTransition() override;

private:
    void ActivateMembers(bool activate, const Engine::Callback<>& callback);
    [[nodiscard]] std::vector<CustomActivator*> MembersBelow(const QQuickItem* parent) const;

    bool m_recursive = false;
};

} // namespace Framewell
