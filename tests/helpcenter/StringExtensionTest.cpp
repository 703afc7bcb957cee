/*
 * Checks the text helpers of the help center with fixed pairs of input and output. They cover the
 * conversion of help desk HTML, the escaping of mail links, the tests for addresses and the names
 * of events.
 */
#include "helpcenter/text/StringExtension.h"

#include <gmock/gmock.h>

namespace QorCenterTool {
namespace {

TEST(StringExtension, ConvertsHelpDeskHtmlToTheHelpCentersText)
{
    const QString bullet = QString::fromUtf8("\u2022 ");
    const std::vector<std::pair<QString, QString>> cases{
        {R"(<p class="intro">Hi</p>)", "Hi\r\n"},
        {"<ol><li>one</li></ol>", bullet + "one"},
        {"<strong>Note</strong>", "<color=#000000>Note</color>"},
        {R"(<strong class="x">Note</strong>)", R"(<strong class="x">Note</color>)"},
        {R"(<a href="https://example.com">link</a>)", "<a>link</a>"},
        {R"(<pre class="code">x</pre>)", "x</pre>"},
        {"ends in <p", "ends in <p"},
        {R"(ends in <div class="x")", R"(ends in <div class="x")"},
        {"a&nbsp;b &lt; c", "ab &lt; c"},
        {"it&amp;rsquo;s", "it's"},
        {"<p>?"
         "?</p>line<br />next",
         "line\r\nnext"},
        {R"(<img src="http://example.com/x.png">)", ""},
        {"&ldquo;q&rdquo; &ndash; &mdash; &gt;", "\"q\" - - >"},
        {"<h2>Title</h2><table><tr><td>x</td></tr></table>", "<h2>Title</h2><table><tr><td>x</td></tr></table>"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(StringExtension::ConvertHtmlTags(html), text) << html.toStdString();
}

TEST(StringExtension, EscapesAMailLinkByteByByte)
{
    // Works on UTF-8 bytes, so é gives two escapes, and writes the hex digits in lower case.
    // Letters, digits and the signs - . _ ~ pass unchanged.
    EXPECT_EQ(StringExtension::Escape("Support request"), "Support%20request");
    EXPECT_EQ(StringExtension::Escape("a+b&c=d?\n"), "a%2bb%26c%3dd%3f%0a");
    EXPECT_EQ(StringExtension::Escape("U:42 @x"), "U%3a42%20%40x");
    EXPECT_EQ(StringExtension::Escape(QString::fromUtf8("é")), "%c3%a9");
    EXPECT_EQ(StringExtension::Escape("plain-text_1.2~"), "plain-text_1.2~");
}

TEST(StringExtension, ChecksAddressesAndFormatsEventNames)
{
    EXPECT_TRUE(StringExtension::IsValidEmail("support@vorlex.example.com"));
    EXPECT_FALSE(StringExtension::IsValidEmail("support@localhost"));
    EXPECT_FALSE(StringExtension::IsValidEmail("not an address"));
    EXPECT_TRUE(StringExtension::IsValidUri("https://example.com/page"));
    EXPECT_FALSE(StringExtension::IsValidUri("ftp://example.com/"));
    EXPECT_FALSE(StringExtension::IsValidUri("/relative"));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(QString()));

    EXPECT_EQ(StringExtension::ApplyEventFormatting("Qor Center"), "qor_center");
    EXPECT_EQ(StringExtension::ApplyEventFormatting("Contact"), "contact");
    // Capitals become small, blanks become underscores and the ampersand is spelled out as "and".
    EXPECT_EQ(StringExtension::ApplyEventFormatting("Article_Rock & Roll"), "article_rock_and_roll");
}

} // namespace
} // namespace QorCenterTool
