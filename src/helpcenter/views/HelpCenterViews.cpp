/*
 * Fills the three levels of the help center: categories, their sections and the articles of a
 * section. Showing a view whose content is not cached leads to PerformRequest, and the answer
 * comes back through the base class to ReceivedContent, which builds the elements and then records
 * the model's id as cached. A click pushes the next level with a model made from the clicked
 * entry. Views are reused, so sections and articles clear themselves before each request.
 */
#include "helpcenter/views/HelpCenterViews.h"

namespace QorCenterTool {
namespace {

// The new model holds on to its parent, so an opened section still leads back to its category and
// from there to the main view's model.
std::shared_ptr<IViewModel> ModelOf(const CategoryModel& entry, const std::shared_ptr<IViewModel>& parent)
{
    return std::make_shared<HelpCenterViewModel>(entry, parent);
}

} // namespace

void HelpCenterMainViewController::PerformRequest()
{
    Await(this, RequestManager::Instance().GetCategories());
}

void HelpCenterMainViewController::ReceivedContent(const GetCategoriesResponse& content)
{
    if (content.categories.size() == 1) {
        // The help desk has one category: its sections are the first view, and the back key closes from there.
        ShowSections(ModelOf(content.categories.front(), Model()), true);
        // Returns before SetCacheId, so this answer does not mark the main view as cached.
        return;
    }
    if (auto* title = Factory().AddElement<TitleElement>(Item()))
        title->SetText(Model()->Name());
    for (const CategoryModel& category : content.categories) {
        auto* button = Factory().AddElement<CategoryButtonElement>(Item());
        if (!button)
            continue;
        button->SetText(category.name);
        // The model is built now and captured by value, so the button keeps its own category even
        // if this view is given another model later.
        button->OnClick().Subscribe(this, [this, model = ModelOf(category, Model())] { ShowSections(model, false); });
    }
    SetCacheId(Model()->Id());
}

void HelpCenterMainViewController::ShowSections(const std::shared_ptr<IViewModel>& model, bool setAsRootView)
{
    NavigationController* navigation = Navigation();
    if (!navigation)
        return;
    auto* sections = navigation->Push<HelpCenterSectionsViewController>(model);
    // Push has already updated the bar against the old root, which shows the back button;
    // SetRootView updates it again and hides it.
    if (setAsRootView)
        navigation->SetRootView(sections);
}

void HelpCenterSectionsViewController::PerformRequest()
{
    // One view serves all categories. If it holds category 7 and is pushed with 9, the elements of
    // 7 go and the cache id is 0 until the answer sets it to 9.
    ClearContent();
    Await(this, RequestManager::Instance().GetSections(Model()->Id()));
}

void HelpCenterSectionsViewController::ReceivedContent(const GetSectionsResponse& content)
{
    if (auto* title = Factory().AddElement<TitleElement>(Item())) {
        title->SetText(Model()->Name());
        Collection().Add(title);
    }
    for (const SectionModel& section : content.sections) {
        auto* button = Factory().AddElement<CategoryButtonElement>(Item());
        if (!button)
            continue;
        button->SetText(section.name);
        button->OnClick().Subscribe(this, [this, model = ModelOf(section, Model())] { ShowArticles(model); });
        Collection().Add(button);
    }
    SetCacheId(Model()->Id());
}

void HelpCenterSectionsViewController::ReceivedError(std::exception_ptr)
{
    // IsCurrent is true only when there is a navigation controller, so the pointer needs no check
    // of its own. If this view is the root, Pop closes the help center.
    if (IsCurrent())
        Navigation()->Pop();
}

void HelpCenterSectionsViewController::ShowArticles(const std::shared_ptr<IViewModel>& model)
{
    if (NavigationController* navigation = Navigation())
        navigation->Push<HelpCenterArticlesViewController>(model);
}

void HelpCenterArticlesViewController::PerformRequest()
{
    ClearContent();
    Await(this, RequestManager::Instance().GetArticles(Model()->Id()));
}

void HelpCenterArticlesViewController::ReceivedContent(const GetArticlesResponse& content)
{
    if (auto* title = Factory().AddElement<TitleElement>(Item())) {
        title->SetText(Model()->Name());
        Collection().Add(title);
    }
    for (const ArticleModel& article : content.articles) {
        auto* toggle = Factory().AddElement<ArticleToggleElement>(Item());
        if (!toggle)
            continue;
        toggle->CategoryId = QString::number(article.section_id);
        toggle->ArticleId = QString::number(article.id);
        toggle->SetText(article.title);
        toggle->SetBodyText(article.body);
        Collection().Add(toggle);
        // The body is an element of its own beside the toggle, so it is added separately for
        // ClearContent to cover both.
        if (TextElement* body = toggle->GetArticleBodyTextElement())
            Collection().Add(body);
    }
    SetCacheId(Model()->Id());
}

void HelpCenterArticlesViewController::ReceivedError(std::exception_ptr)
{
    if (IsCurrent())
        Navigation()->Pop();
}

void HelpCenterArticlesViewController::Hide()
{
    // Cached articles are not rebuilt on the next Show, so toggles left open would still be open
    // then. The list also holds titles and bodies, and may hold pointers that have become null;
    // the cast yields null for these and they are skipped.
    for (const QPointer<BaseElement>& element : Collection().List()) {
        if (auto* toggle = qobject_cast<ArticleToggleElement*>(element.data()))
            toggle->HideBody();
    }
    ViewController::Hide();
}

} // namespace QorCenterTool
