#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The pages of a booster screen's tutorial, one at a time, with a button that turns them and closes the last.
class BoostersTutorialPopup : public Framewell::ScreenController, public Engine::Role<BoostersTutorialPopup> {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the pages, in order.
    Q_PROPERTY(QQuickItem* pageRoot MEMBER m_pageRoot)
    Q_PROPERTY(Engine::Label* buttonLabel MEMBER m_buttonLabel)

public:
    /// Pushes the tutorial that was built last.
    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void Next();

    [[nodiscard]] int currentPage() const { return m_currentPage; }

protected:
    void Awake() override;
    void OnWillShow() override { UpdatePage(); }

private:
    void UpdatePage();

    QQuickItem* m_pageRoot = nullptr;
    QList<QQuickItem*> m_pages;
    Engine::Label* m_buttonLabel = nullptr;
    /// Counted from 1.
    int m_currentPage = 1;
};

} // namespace Vorlex
