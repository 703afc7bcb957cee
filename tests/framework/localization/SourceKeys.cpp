/*
 * Collects the keys of the texts that C++ code, QML layouts and JSON resources show to players, by
 * pattern matching and bracket counting rather than real parsing. The free function Scan runs one
 * KeyScanner over the source tree. It starts at the direct look-ups in C++ and traces each key
 * argument to its literals, through conditions, constants, assignments and returned values. If the
 * argument is a parameter, the function around it is queued as a forwarder and its callers are
 * searched too. What is found ends up as a use, as a prefix completed at run time, or as an
 * excluded text with its reason.
 */
#include "SourceKeys.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>

namespace SourceKeys {

namespace {

const QString kSourceDir = VORLEX_SOURCE_DIR;

/// Where the interface texts of the game come from. The desktop platform draws the device's own sheets and ads, and
/// the console is a developer's tool: neither speaks to players, so neither goes through the tables.
const QStringList kExcludedDirectories{"src/platform/", "src/framework/console/"};

/// Functions that look a key up; a function that hands one of its parameters to them does too.
const QRegularExpression kLookUp(R"((?<![\w.])(Localize\w*|Translate|s_localizer)\s*\()");

/// Layout properties whose text reaches a label, and so is translated in place.
const QRegularExpression kQmlText(
    R"(\b(text|title|subtitle|placeholder|caption|heading|detail|message|badgeText|key|headerTitle)\s*:([^\n;]*))");

/// Fields of the resource files that hold keys.
const QStringList kJsonTextFields{"title", "subtitle", "description", "description1", "description2"};

struct Source {
    QString path;
    QString code;
};

// A file that cannot be opened gives an empty text, and so no keys, without any report.
QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<Source> Sources(const QString& directory, const QStringList& patterns)
{
    QList<Source> sources;
    QDirIterator it(kSourceDir + "/" + directory, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Paths are kept relative to the source root, because the excluded directories are written
        // that way and are compared with the start of the path.
        const QString relative = it.next().mid(kSourceDir.size() + 1);
        if (std::none_of(kExcludedDirectories.begin(), kExcludedDirectories.end(),
                         [&](const QString& excluded) { return relative.startsWith(excluded); }))
            sources.append({relative, ReadFile(it.filePath())});
    }
    // A directory iterator promises no order. Sorting by path makes the results come out in the
    // same order on each machine.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

/// The end of the string or character literal that starts at `at`.
qsizetype SkipLiteral(const QString& code, qsizetype at)
{
    const QChar quote = code[at];
    for (qsizetype i = at + 1; i < code.size(); ++i) {
        if (code[i] == '\\')
            ++i;
        else if (code[i] == quote || code[i] == '\n')
            return i + 1;
    }
    return code.size();
}

/// The code without its comments; literals stay as they are.
QString WithoutComments(const QString& code)
{
    QString out;
    for (qsizetype i = 0; i < code.size();) {
        // An apostrophe after a letter or digit opens no character literal: in 1'000 it only
        // separates digits. Literals are copied whole, so that two slashes inside a string are not
        // taken for a comment.
        if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !code[i - 1].isLetterOrNumber()))) {
            const qsizetype end = SkipLiteral(code, i);
            out += code.mid(i, end - i);
            i = end;
        } else if (code.mid(i, 2) == "//") {
            // This stops at the line break, which is then copied, so the lines before and after
            // the comment stay apart.
            i = code.indexOf('\n', i);
            if (i < 0)
                break;
        } else if (code.mid(i, 2) == "/*") {
            const qsizetype end = code.indexOf("*/", i + 2);
            i = end < 0 ? code.size() : end + 2;
        } else {
            out += code[i++];
        }
    }
    return out;
}

/// The string literals of a piece of code, adjacent ones joined as the compiler joins them.
QStringList Literals(const QString& code)
{
    QStringList literals;
    bool joins = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == '\'' && (i == 0 || !code[i - 1].isLetterOrNumber())) {
            i = SkipLiteral(code, i) - 1;
            joins = false;
        } else if (code[i] == '"') {
            const qsizetype end = SkipLiteral(code, i);
            // The end lies after the closing quote, so taking off 2 drops both quotes.
            QString text = code.mid(i + 1, end - i - 2);
            text.replace("\\\"", "\"").replace("\\n", "\n").replace("\\\\", "\\");
            if (joins)
                literals.last() += text;
            else
                literals.append(text);
            joins = true;
            i = end - 1;
        } else if (!code[i].isSpace()) {
            // Anything but white space between two strings keeps them apart: "a" "b" gives one
            // text, while "a", "b" gives two.
            joins = false;
        }
    }
    return literals;
}

/// The code with the insides of its literals blanked out.
QString Blanked(QString code)
{
    // Blanking keeps the length, so that a position found in the result also fits the original.
    // Branches depends on this when it cuts the original expression.
    for (qsizetype i = 0; i < code.size(); ++i)
        if (code[i] == '"' || (code[i] == '\'' && (i == 0 || !code[i - 1].isLetterOrNumber()))) {
            const qsizetype end = SkipLiteral(code, i);
            for (qsizetype j = i + 1; j + 1 < end; ++j)
                code[j] = ' ';
            i = end - 1;
        }
    return code;
}

/// The values an expression may take: the branches of its conditions, or itself.
QStringList Branches(const QString& expression)
{
    // Brackets, question marks and colons inside strings must not count, so the search runs on the
    // blanked copy and the cuts are made in the original.
    const QString code = Blanked(expression);
    int depth = 0;
    int nested = 0;
    qsizetype question = -1;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        else if (depth == 0 && c == '?') {
            if (question < 0)
                question = i;
            else
                ++nested;
        } else if (depth == 0 && c == ':' && question >= 0 && code.mid(i, 2) != "::" && code.mid(i - 1, 2) != "::") {
            // A colon belongs to the latest open question mark. In a ? b ? "x" : "y" : "z" the
            // second question mark sets nested to 1, the first colon uses that up, and the second
            // colon splits the whole. The left half is then split again, giving "x", "y" and "z".
            // The conditions themselves are dropped.
            if (nested-- == 0)
                return Branches(expression.mid(question + 1, i - question - 1).trimmed())
                    + Branches(expression.mid(i + 1).trimmed());
        }
    }
    return {expression.trimmed()};
}

/// The end of the bracketed group, or of the argument, that starts at `at`.
qsizetype ArgumentEnd(const QString& code, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == '"' || c == '\'')
            i = SkipLiteral(code, i) - 1;
        else if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}') {
            // A closing bracket at depth zero belongs to the call around the argument, so the
            // argument ends before it.
            if (depth-- == 0)
                return i;
        } else if (c == ',' && depth == 0)
            return i;
        else if (c == ';')
            return i;
    }
    return code.size();
}

/// The arguments of the call whose opening parenthesis is at `open`.
QStringList Arguments(const QString& code, qsizetype open)
{
    // For f(a, g(b, c)) this gives "a" and "g(b, c)". Empty parentheses give one empty argument,
    // not an empty list.
    QStringList arguments;
    for (qsizetype at = open + 1; at < code.size();) {
        const qsizetype end = ArgumentEnd(code, at);
        arguments.append(code.mid(at, end - at).trimmed());
        if (end >= code.size() || code[end] != ',')
            break;
        at = end + 1;
    }
    return arguments;
}

/// The bracket that closes the one at `open`.
qsizetype ClosingOf(const QString& code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        // The code at the given position is a bracket, so looking one character back never goes
        // before it.
        if (c == '"' || (c == '\'' && !code[i - 1].isLetterOrNumber()))
            i = SkipLiteral(code, i) - 1;
        else if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && --depth == 0)
            return i;
    }
    return code.size();
}

/// True when the parentheses opening at `open` are the parameters of a definition rather than a call.
bool IsDefinition(const QString& code, qsizetype open)
{
    // What follows the closing parenthesis decides: an opening brace, perhaps after const,
    // override or a return type, makes a definition. In if (Localize(a)) { the look-up's own
    // parenthesis is followed by another one, so it remains a call.
    const qsizetype close = ClosingOf(code, open);
    static const QRegularExpression body(R"(^\s*(?:const\s*)?(?:override\s*)?(?:->[^{;]*)?\{)");
    return body.match(code.mid(close + 1, 200)).hasMatch();
}

struct Function {
    QString name;
    QStringList parameters;
    // The positions of the opening and closing braces of the body.
    qsizetype bodyStart = 0;
    qsizetype bodyEnd = 0;
};

/// The innermost function definition around `at`.
std::optional<Function> EnclosingFunction(const QString& code, qsizetype at)
{
    static const QRegularExpression signature(
        R"(\b(\w+)\s*\(([^(){};]*(?:\([^(){};]*\)[^(){};]*)*)\)\s*(?:const\s*)?(?:override\s*)?(?:->[^{;]*)?\{)");
    // A statement such as if (...) { has the same shape as a definition and must not hide the
    // function around it.
    static const QStringList statements{"if", "for", "while", "switch", "catch", "return"};
    std::optional<Function> innermost;
    for (const QRegularExpressionMatch& match : signature.globalMatch(code.left(at))) {
        if (statements.contains(match.captured(1)))
            continue;
        const qsizetype start = match.capturedEnd() - 1;
        const qsizetype end = ClosingOf(code, start);
        // The body closed before the position, so this function only stands earlier in the file.
        if (end < at)
            continue;
        Function function{match.captured(1), {}, start, end};
        for (QString parameter : Arguments(code, match.capturedStart(2) - 1)) {
            // From const QString& key = "a" the default value is cut off first and the last word
            // is then taken, which leaves "key".
            parameter = parameter.section('=', 0, 0).trimmed();
            static const QRegularExpression lastName(R"((\w+)\s*(?:\[\s*\])?$)");
            function.parameters.append(lastName.match(parameter).captured(1));
        }
        // Matches come in the order of the code, so among bodies that are still open the last one
        // is the innermost.
        innermost = function;
    }
    return innermost;
}

class KeyScanner {
public:
    KeyScanner()
    {
        for (Source& source : Sources("src", {"*.cpp", "*.h"})) {
            // Comments go first, so that a call mentioned in one is not taken for a look-up.
            source.code = WithoutComments(source.code);
            m_cpp.append(source);
        }
        m_qml = Sources("src", {"*.qml"});
    }

    QList<Use> Scan()
    {
        for (const Source& source : m_cpp)
            for (const QRegularExpressionMatch& match : kLookUp.globalMatch(source.code))
                if (!IsDefinition(source.code, match.capturedEnd() - 1))
                    KeysInArgument(source, match.capturedEnd() - 1, 0, match.captured(1));
        // CallsOf may append forwarders while this loop runs, so it counts by index and checks the
        // size each time. It comes to an end because KeysOfName never appends the same forwarder
        // twice.
        for (int i = 0; i < m_forwarders.size(); ++i) {
            // A copy, since appending may move the list's elements. A name that already matches
            // the look-up pattern is skipped below, as the first pass has covered its calls.
            const auto [name, index, path] = m_forwarders[i];
            // A name that several functions share counts only in the file of the one that looks its text up.
            if (!kLookUp.match(name + "(").hasMatch())
                CallsOf(name, index, Definitions(name) == 1 ? QString() : path.section('.', 0, 0));
        }
        ScanLayouts();
        ScanResources();
        return m_uses;
    }

    // Readable lines that say which text was left out, where and why. Like the prefixes, they are
    // filled while Scan runs.
    QStringList excluded;
    QList<Use> prefixes;

private:
    void Add(const QString& key, const QString& where)
    {
        // A letter of any script counts. Without one, as in "{0}/{1}" or an empty text, there is
        // nothing to translate.
        static const QRegularExpression letter(R"(\p{L})");
        if (!key.contains(letter))
            excluded.append(QString("'%1' (%2): no words, only figures or signs").arg(key, where));
        else if (key.compare("Vorlex", Qt::CaseInsensitive) == 0)
            excluded.append(QString("'%1' (%2): the game's name").arg(key, where));
        else
            m_uses.append({key, where});
    }

    /// The literals of an expression, adjacent ones joined; one that starts a sum begins keys that are completed at
    /// run time.
    void AddAll(const QString& expression, const QString& where)
    {
        static const QRegularExpression letter(R"(\p{L})");
        // In "LEVEL_" + number the plus sign after the literal marks it as a prefix, since the
        // rest of the key is known only at run time.
        static const QRegularExpression sum(R"(^\s*\+)");
        for (qsizetype at = expression.indexOf('"'); at >= 0;) {
            qsizetype end = SkipLiteral(expression, at);
            while (expression.mid(end).trimmed().startsWith('"'))
                end = SkipLiteral(expression, expression.indexOf('"', end));
            const QString text = Literals(expression.mid(at, end - at)).value(0);
            if (!sum.match(expression.mid(end)).hasMatch())
                Add(text, where);
            else if (text.contains(letter) && !prefixes.contains(Use{text, where}))
                prefixes.append({text, where});
            else
                excluded.append(QString("'%1' (%2): signs before a figure").arg(text, where));
            at = expression.indexOf('"', end);
        }
    }

    void KeysInArgument(const Source& source, qsizetype open, int index, const QString& function)
    {
        const QStringList arguments = Arguments(source.code, open);
        // The call passes fewer arguments than the parameter's position, so it hands over no key
        // there.
        if (index >= arguments.size())
            return;
        const QString where = source.path + ", " + function + "()";
        for (const QString& value : Branches(arguments[index])) {
            // Accepts a plain name, one with a qualifier, one behind an asterisk and one with an
            // index, such as Names::kTitles[i]. The call pattern is tried only after this one. An
            // argument of any other shape yields nothing.
            static const QRegularExpression name(R"(^\*?((?:\w+::)*)([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?$)");
            static const QRegularExpression call(R"(^((?:\w+::)*)([A-Za-z_]\w*)\s*\(.*\)$)",
                                                 QRegularExpression::DotMatchesEverythingOption);
            if (value.startsWith('"'))
                AddAll(value, where);
            else if (const auto match = name.match(value); match.hasMatch())
                KeysOfName(source, open, match.captured(2), !match.captured(1).isEmpty(), where);
            else if (const auto match = call.match(value); match.hasMatch())
                ReturnedKeys(match.captured(2), where);
        }
    }

    /// The keys that a constant, a local or a parameter of that name holds at the look-up.
    void KeysOfName(const Source& source, qsizetype at, const QString& identifier, bool qualified, const QString& where)
    {
        // The match ends after the equals sign or the opening brace, and everything up to the next
        // semicolon is the value. An array therefore yields all its literals, whichever element is
        // looked up.
        const QRegularExpression constant(
            QString(R"(\b(?:constexpr|const)\b[^;{}()]*\b%1\s*(?:\[[^\]]*\])?\s*(?:=|\{))").arg(identifier));
        for (const Source& other : m_cpp) {
            // Other files are searched only for a qualified name or one like kTitle. A plain local
            // name may mean something else there. The comparison is by address, so the source
            // handed in has to be the element of m_cpp itself, not a copy.
            static const QRegularExpression constantName("^k[A-Z]");
            if (&other != &source && !qualified && !constantName.match(identifier).hasMatch())
                continue;
            for (const QRegularExpressionMatch& match : constant.globalMatch(other.code)) {
                const qsizetype end = other.code.indexOf(';', match.capturedEnd());
                AddAll(other.code.mid(match.capturedEnd(), end - match.capturedEnd()), where);
            }
        }
        const std::optional<Function> function = EnclosingFunction(source.code, at);
        if (!function)
            return;
        const QString body = source.code.mid(function->bodyStart, function->bodyEnd - function->bodyStart);
        // Each assignment in the body counts, whether before or after the look-up. The pattern
        // refuses a double equals sign, so a comparison is not read as one.
        const QRegularExpression assignment(QString(R"(\b%1\s*=(?!=)([^;]*);)").arg(identifier));
        for (const QRegularExpressionMatch& match : assignment.globalMatch(body))
            AddAll(match.captured(1), where);
        // The index is -1 when the name is no parameter. Otherwise the literals are with the
        // callers, and the function joins the queue that Scan works through.
        const qsizetype index = function->parameters.indexOf(identifier);
        const Forwarder forwarder{function->name, int(index), source.path};
        if (index >= 0 && !m_forwarders.contains(forwarder))
            m_forwarders.append(forwarder);
    }

    /// The keys a function returns as literals, when a look-up is handed its result.
    void ReturnedKeys(const QString& name, const QString& where)
    {
        const QRegularExpression definition(QString(R"(\b%1\s*\([^;{}]*\)\s*(?:const\s*)?\{)").arg(name));
        // Only returns without parentheses are read: return a ? "X" : "Y"; gives both texts, while
        // a returned call gives none.
        static const QRegularExpression returned(R"(\breturn\s+([^;()]*);)");
        for (const Source& source : m_cpp)
            for (const QRegularExpressionMatch& match : definition.globalMatch(source.code)) {
                const qsizetype end = ClosingOf(source.code, match.capturedEnd() - 1);
                const QString body = source.code.mid(match.capturedEnd(), end - match.capturedEnd());
                for (const QRegularExpressionMatch& result : returned.globalMatch(body))
                    for (const QString& literal : Literals(result.captured(1)))
                        Add(literal, where);
            }
    }

    /// How many functions of that name have a body.
    int Definitions(const QString& name) const
    {
        // Scan uses this count to decide how far to search for callers. The pattern refuses a name
        // after a dot or an arrow, since that is a call on an object.
        const QRegularExpression definition(
            QString(R"((?<![\w.>])%1\s*\([^(){};]*(?:\([^(){};]*\)[^(){};]*)*\)\s*(?:const\s*)?(?:override\s*)?\{)")
                .arg(name));
        int count = 0;
        for (const Source& source : m_cpp)
            for (auto it = definition.globalMatch(source.code); it.hasNext(); it.next())
                ++count;
        return count;
    }

    /// The keys handed to a function that looks its parameter up.
    void CallsOf(const QString& name, int index, const QString& onlyIn)
    {
        // The index is that of the forwarded parameter. KeysInArgument may find yet another
        // parameter there, and so extend the chain by one more function.
        const QRegularExpression call(QString(R"((?<![\w])%1\s*\()").arg(name));
        for (const Source& source : m_cpp)
            if (onlyIn.isEmpty() || source.path.section('.', 0, 0) == onlyIn)
                for (const QRegularExpressionMatch& match : call.globalMatch(source.code))
                    if (!IsDefinition(source.code, match.capturedEnd() - 1))
                        KeysInArgument(source, match.capturedEnd() - 1, index, name);
        // A name with several definitions is searched only in its own source and header, which
        // share the path up to the first dot. Layouts cannot tell which function is meant, so they
        // are left out.
        if (!onlyIn.isEmpty())
            return;
        for (const Source& source : m_qml)
            for (const QRegularExpressionMatch& match : call.globalMatch(source.code))
                KeysInArgument(source, match.capturedEnd() - 1, index, name);
    }

    void ScanLayouts()
    {
        for (const Source& source : m_qml) {
            // Glyph names of the icon font and the wordmark are drawn, not read.
            static const QRegularExpression icon(R"(\b\w*Icon\s*\{)");
            for (const QRegularExpressionMatch& match : kQmlText.globalMatch(source.code)) {
                // A property declared with another type than text, such as a colour or a font of the theme.
                static const QRegularExpression declaration(R"(\bproperty\s+(\w+)\s*$)");
                // Only the part of the line before the property matters. In property color title:
                // the type is not string, so the value is no text.
                const QString before = source.code.mid(match.capturedStart() - 80, 80).section('\n', -1);
                if (const auto type = declaration.match(before); type.hasMatch() && type.captured(1) != "string")
                    continue;
                // The nearest opening of a type above the property stands for its element. The
                // icon pattern has to match at exactly that position, since a later icon in the
                // file says nothing about this one.
                const qsizetype element =
                    source.code.lastIndexOf(QRegularExpression(R"(\b[A-Z]\w*\s*\{)"), match.capturedStart());
                if (element >= 0 && icon.match(source.code, element).capturedStart() == element) {
                    for (const QString& literal : Literals(match.captured(2)))
                        excluded.append(QString("'%1' (%2): a glyph of the icon font").arg(literal, source.path));
                    continue;
                }
                for (const QString& literal : Literals(match.captured(2)))
                    Add(literal, source.path);
            }
        }
    }

    void ScanResources()
    {
        for (const Source& source : Sources("resources", {"*.json"})) {
            // A std::function, because the lambda has to call itself to go through nested arrays
            // and objects.
            std::function<void(const QJsonValue&)> walk = [&](const QJsonValue& value) {
                if (value.isArray())
                    for (const QJsonValue& item : value.toArray())
                        walk(item);
                if (!value.isObject())
                    return;
                const QJsonObject object = value.toObject();
                // Strings in other fields are passed over, while each value is still walked, so a
                // text field is found at any depth.
                for (auto it = object.begin(); it != object.end(); ++it) {
                    if (it->isString() && kJsonTextFields.contains(it.key()))
                        Add(it->toString(), source.path + ", " + it.key());
                    walk(*it);
                }
            };
            // If the file is not valid JSON, or has no object at its top level, this gives an
            // empty object and no keys.
            walk(QJsonDocument::fromJson(source.code.toUtf8()).object());
        }
    }

    QList<Source> m_cpp;
    QList<Source> m_qml;
    struct Forwarder {
        QString name;
        // The position of the parameter that holds the key, counted from zero.
        int index;
        QString path;
        // Comparing all three fields keeps functions of the same name in different files apart.
        bool operator==(const Forwarder&) const = default;
    };
    QList<Forwarder> m_forwarders;
    QList<Use> m_uses;
};

} // namespace

Found Scan()
{
    KeyScanner scanner;
    Found found;
    // The scan has to run before the next two lines, because it also fills the prefixes and the
    // excluded texts.
    found.uses = scanner.Scan();
    found.prefixes = scanner.prefixes;
    found.excluded = scanner.excluded;
    return found;
}

} // namespace SourceKeys
