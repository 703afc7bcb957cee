/*
 * Declares the three request-driven views, from categories down to articles. Each binds the base
 * template to one response type and supplies the request, the building of its elements and the
 * reaction to a failure. The base decides when to ask and drops outdated answers, so these classes
 * see only the answer to their latest request.
 */
#pragma once

#include "helpcenter/views/ApiViewController.h"

namespace QorCenterTool {

/// The categories of the help desk; with a single category it goes straight on to its sections.
class HelpCenterMainViewController : public ApiViewController<GetCategoriesResponse> {
public:
    // Becomes the object name of the item when the view is created; an existing view is found by
    // its C++ type, not by this name.
    [[nodiscard]] static QString staticTypeName() { return "HelpCenterMainViewController"; }

    void ShowSections(const std::shared_ptr<IViewModel>& model, bool setAsRootView);

    // Only forwards, but declaring it here makes the pointer that Await forms from Owner a pointer
    // to a member of this class instead of the base template.
    void OnContentReceived(IFuture<GetCategoriesResponse>& future) override
    {
        ApiViewController::OnContentReceived(future);
    }
    void OnContentError(IFuture<GetCategoriesResponse>& future) override { ApiViewController::OnContentError(future); }

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetCategoriesResponse& content) override;
    // Unlike the other two views, this one stays where it is after a failure and does not call
    // Pop.
    void ReceivedError(std::exception_ptr) override { }
};

/// The sections of one category.
class HelpCenterSectionsViewController : public ApiViewController<GetSectionsResponse> {
public:
    [[nodiscard]] static QString staticTypeName() { return "HelpCenterSectionsViewController"; }

    void ShowArticles(const std::shared_ptr<IViewModel>& model);

    void OnContentReceived(IFuture<GetSectionsResponse>& future) override
    {
        ApiViewController::OnContentReceived(future);
    }
    void OnContentError(IFuture<GetSectionsResponse>& future) override { ApiViewController::OnContentError(future); }

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetSectionsResponse& content) override;
    void ReceivedError(std::exception_ptr error) override;
};

/// The articles of one section, as titles that open and close their text.
class HelpCenterArticlesViewController : public ApiViewController<GetArticlesResponse> {
public:
    [[nodiscard]] static QString staticTypeName() { return "HelpCenterArticlesViewController"; }

    // Closes the opened articles before the view is hidden.
    void Hide() override;

    void OnContentReceived(IFuture<GetArticlesResponse>& future) override
    {
        ApiViewController::OnContentReceived(future);
    }
    void OnContentError(IFuture<GetArticlesResponse>& future) override { ApiViewController::OnContentError(future); }

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetArticlesResponse& content) override;
    void ReceivedError(std::exception_ptr error) override;
};

} // namespace QorCenterTool
