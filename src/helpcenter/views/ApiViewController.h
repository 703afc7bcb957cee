#pragma once

#include "helpcenter/content/RequestManager.h"
#include "helpcenter/views/NavigationController.h"

namespace QorCenterTool {

template <class T>
class ICacheableContent {
public:
    virtual ~ICacheableContent() = default;
    [[nodiscard]] virtual qint64 CacheId() const = 0;
    virtual void SetCacheId(qint64 id) = 0;
    virtual void RequestContent() = 0;
    virtual void OnContentReceived(IFuture<T>& future) = 0;
    virtual void OnContentError(IFuture<T>& future) = 0;
    [[nodiscard]] virtual bool IsContentCached() const = 0;
};

/// A view whose content comes from the help desk. It asks only when its model has changed, shows the loading banner
/// meanwhile, and hears only the answer to its latest request: an earlier one that arrives late is dropped.
template <class T>
class ApiViewController : public QorCenterTool::ViewController, public ICacheableContent<T> {
public:
    [[nodiscard]] qint64 CacheId() const override { return m_cacheId; }
    void SetCacheId(qint64 id) override { m_cacheId = id; }

    void Show() override
    {
        if (!IsContentCached())
            RequestContent();
        ViewController::Show();
    }

    [[nodiscard]] bool IsContentCached() const override { return Model() && m_cacheId == Model()->Id(); }

    void RequestContent() override
    {
        if (NavigationController* navigation = Navigation())
            navigation->ShowPreloader(Model() ? Model()->Name() : QString());
        PerformRequest();
    }

    void OnContentReceived(IFuture<T>& future) override
    {
        if (!IsLatest(future))
            return;
        m_request = nullptr;
        ReceivedContent(future.Value());
        if (NavigationController* navigation = Navigation())
            navigation->HidePreloader();
    }

    void OnContentError(IFuture<T>& future) override
    {
        if (!IsLatest(future))
            return;
        m_request = nullptr;
        // The banner belongs to the view on top: a view the user has already left fails without a word.
        if (NavigationController* navigation = Navigation(); navigation && IsCurrent())
            navigation->ShowPreloader(PreloaderElement::PreloaderState::Error);
        ReceivedError(future.Error());
    }

    /// Whether an answer is awaited.
    [[nodiscard]] bool IsWaiting() const { return m_request != nullptr; }

protected:
    virtual void PerformRequest() = 0;
    virtual void ReceivedContent(const T& content) = 0;
    virtual void ReceivedError(std::exception_ptr error) = 0;

    template <class Owner>
    void Await(Owner* owner, const std::shared_ptr<Future<T>>& future)
    {
        m_request = future.get();
        future->OnSuccess({owner, &Owner::OnContentReceived});
        future->OnError({owner, &Owner::OnContentError});
    }

    /// Clearing the view forgets whose content it held, so that a failed request asks again next time.
    void ClearContent()
    {
        Collection().Clear();
        m_cacheId = 0;
    }

    /// Whether the user is still on this view, so that a failure may take them back.
    [[nodiscard]] bool IsCurrent() const
    {
        const NavigationController* navigation = Navigation();
        return navigation && navigation->CurrentView() == this;
    }

private:
    [[nodiscard]] bool IsLatest(const IFuture<T>& future) const { return m_request == &future; }

    qint64 m_cacheId = 0;
    const IFuture<T>* m_request = nullptr;
};

} // namespace QorCenterTool
