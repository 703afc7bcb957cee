// An article's HTML, as the help center converts it to its few tags of text, and the other texts of a help desk that
// it checks.

#include "helpcenter/text/StringExtension.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using QorCenterTool::StringExtension;
    const QString text = QString::fromUtf8(Fuzz::Text(data, size));
    std::ignore = StringExtension::ConvertHtmlTags(text);
    std::ignore = StringExtension::Escape(text);
    std::ignore = StringExtension::IsValidEmail(text);
    std::ignore = StringExtension::IsValidUri(text);
    std::ignore = StringExtension::ApplyEventFormatting(text);
    return 0;
}
