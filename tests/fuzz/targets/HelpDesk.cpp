// A help desk's answer for each of its three lists, and each article's HTML as the help center converts it.

#include "helpcenter/content/HelpDeskModels.h"
#include "helpcenter/text/StringExtension.h"
#include "tests/fuzz/Fuzz.h"

#include <exception>

using namespace QorCenterTool;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString body = QString::fromUtf8(Fuzz::Text(data, size));
    // The help center's requests take any exception as a failure of the request.
    Fuzz::Refusing<std::exception>([&] { std::ignore = ParseCategories(body); });
    Fuzz::Refusing<std::exception>([&] { std::ignore = ParseSections(body); });
    Fuzz::Refusing<std::exception>([&] {
        for (const ArticleModel& article : ParseArticles(body).articles)
            std::ignore = StringExtension::ConvertHtmlTags(article.body);
    });
    return 0;
}
