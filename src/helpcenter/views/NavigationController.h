#pragma once

#include "helpcenter/views/ViewController.h"
#include "platform/engine/input/Input.h"

#include <QQmlComponent>

namespace QorCenterTool {

/// The help center's own stack of views, one of each kind, reused: a push brings a kind to the top with a new model,
/// a pop sends the top view to the bottom. Popping the root closes the help center, and so does the back key there.
/// Either holds the taps of the moment, which belong to the view that was on top.
class NavigationController : public QorCenterTool::NavigationViewController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* viewTemplate MEMBER m_viewTemplate)
    Q_PROPERTY(QQuickItem* scrollView MEMBER m_scrollView)

public:
    template <std::derived_from<ViewController> V>
    V* Push(std::shared_ptr<IViewModel> model)
    {
        Engine::Input::HoldTaps();
        ViewController* current = CurrentView();
        V* existing = GetViewController<V>();
        if (current && current == existing) {
            ShowWith(existing, std::move(model));
            return existing;
        }
        if (current)
            current->Hide();
        if (existing)
            std::erase(_views, existing);
        else
            existing = CreateView<V>();
        _views.emplace_back(existing);
        ShowWith(existing, std::move(model));
        return existing;
    }

    void Pop();
    [[nodiscard]] ViewController* CurrentView() const;
    [[nodiscard]] ViewController* PreviousView() const;
    [[nodiscard]] ViewController* RootView() const { return _rootView; }
    void SetRootView(ViewController* view);
    void UpdateNavBar();
    [[nodiscard]] const std::vector<QPointer<ViewController>>& Views() const { return _views; }

    template <class V>
    [[nodiscard]] bool IsCurrentView() const
    {
        return dynamic_cast<V*>(CurrentView()) != nullptr;
    }

    template <class V>
    [[nodiscard]] int ViewIndex() const
    {
        for (std::size_t index = 0; index < _views.size(); ++index) {
            if (dynamic_cast<V*>(_views[index].data()))
                return static_cast<int>(index);
        }
        return -1;
    }

protected:
    void Update() override;

private:
    template <class V>
    [[nodiscard]] V* GetViewController() const
    {
        for (auto view = _views.rbegin(); view != _views.rend(); ++view) {
            if (auto* match = dynamic_cast<V*>(view->data()))
                return match;
        }
        return nullptr;
    }

    template <class V>
    V* CreateView()
    {
        QQuickItem* item = CreateViewItem(V::staticTypeName());
        auto* view = Engine::AddComponent<V>(item);
        if (_views.empty())
            _rootView = view;
        return view;
    }

    QQuickItem* CreateViewItem(const QString& name);
    void ShowWith(ViewController* view, std::shared_ptr<IViewModel> model);

    std::vector<QPointer<ViewController>> _views;
    QPointer<ViewController> _rootView;
    QQmlComponent* m_viewTemplate = nullptr;
    QQuickItem* m_scrollView = nullptr;
};

} // namespace QorCenterTool
