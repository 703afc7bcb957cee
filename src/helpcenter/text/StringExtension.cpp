/*
 * Rewrites help-desk HTML for display, and checks, escapes or normalises short strings and
 * colours. The HTML conversion makes two passes over one buffer: the first cuts the attributes out
 * of opening tags, the second swaps exact strings. The second relies on the first, because it
 * finds <p> but not <p class="a">. Nothing is kept between calls; the tables are constant.
 */
#include "helpcenter/text/StringExtension.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

namespace QorCenterTool {

const std::vector<QString> StringExtension::Tags{"<div", "<span", "<p",  "<font", "<ol", "<li", "<em", "<img",
                                                 "<h1",  "<h2",   "<h3", "<h4",   "<h5", "<h6", "<a"};
const int StringExtension::TagsLength = static_cast<int>(Tags.size());

// Order matters: the first entry spans a whole paragraph and could not match once the later
// entries had removed <p> and </p>.
const std::vector<std::pair<QString, QString>> StringExtension::ToReplace{
    {"<p>?"
     "?</p>",
     ""},
    {"<br />", "\r\n"},
    {"<p>", ""},
    {"</p>", "\r\n"},
    {"<ol>", ""},
    {"</ol>", ""},
    {"<li>", QString::fromUtf8("\u2022 ")},
    {"</li>", ""},
    {"<em>", EmphasisOpen},
    {"</em>", EmphasisClose},
    {"<strong>", EmphasisOpen},
    {"</strong>", EmphasisClose},
    {"<b>", EmphasisOpen},
    {"</b>", EmphasisClose},
    {"<div>", ""},
    {"</div>", ""},
    {"<font>", ""},
    {"</font>", ""},
    {"<img>", ""},
    {"<span>", ""},
    {"</span>", ""},
    {"&nbsp;", ""},
    {"&amp;", "&"},
    {"&rsquo;", "'"},
    {"&ldquo;", "\""},
    {"&rdquo;", "\""},
    {"&ndash;", "-"},
    {"&mdash;", "-"},
    {"&gt;", ">"},
};

namespace {

const QRegularExpression EmailAddressRegex(R"(^[a-zA-Z0-9_'+*$%^&!.\-]+@(?:[a-zA-Z0-9\-]+\.)+(?:[a-zA-Z0-9:]{2,4})+$)");

} // namespace

QString StringExtension::ConvertHtmlTags(const QString& source)
{
    QString buffer = source;
    StringBuilderClean(buffer);
    StringBuilderReplace(buffer);
    return buffer;
}

void StringExtension::StringBuilderClean(QString& buffer)
{
    for (const QString& opener : Tags) {
        qsizetype found = buffer.indexOf(opener);
        while (found >= 0) {
            // For <p class="a"> at 0, after is 2 and the bracket is at 12, so ten characters go
            // and <p> remains. An opener at the very end or without a closing bracket is left
            // alone.
            const qsizetype after = found + opener.size();
            if (after < buffer.size() && buffer[after] != ClosingBracketChar) {
                const qsizetype closing = buffer.indexOf(ClosingBracketChar, after);
                if (closing >= 0)
                    buffer.remove(after, closing - after);
            }
            found = buffer.indexOf(opener, after);
        }
    }
}

void StringExtension::StringBuilderReplace(QString& buffer)
{
    for (const auto& [text, replacement] : ToReplace)
        buffer.replace(text, replacement);
}

QString StringExtension::Escape(const QString& source)
{
    static const QByteArray special = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";
    QString escaped;
    // Works on UTF-8 bytes, so é becomes %c3%a9. A percent sign is escaped too, which turns %20
    // into %2520 if text is escaped twice.
    for (const char byte : source.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == ' ')
            escaped += "%20";
        else if (code < 0x20 || code > 0x7E || special.contains(byte))
            escaped += QString("%%1").arg(code, 2, 16, QChar('0'));
        else
            escaped += QChar(code);
    }
    return escaped;
}

bool StringExtension::IsValidEmail(const QString& source)
{
    return EmailAddressRegex.match(source).hasMatch();
}

bool StringExtension::IsValidUri(const QString& source)
{
    const QUrl url(source, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

QString StringExtension::ApplyEventFormatting(const QString& source)
{
    return QLocale().toLower(source).replace(' ', '_').replace('&', "and");
}

QColor ColorExtension::Luminance(const QColor& color, float lum)
{
    // A lum of 0 keeps the colour and -1 gives black; with 0.5, a channel of 0.8 reaches 1.2 and
    // is clamped to 1.
    const auto scale = [lum](float channel) { return std::clamp(channel * (1 + lum), 0.0F, 1.0F); };
    return QColor::fromRgbF(scale(color.redF()), scale(color.greenF()), scale(color.blueF()), 1);
}

} // namespace QorCenterTool
