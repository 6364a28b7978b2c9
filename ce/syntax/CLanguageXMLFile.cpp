/*
 * Loads a language-definition XML file through Qt's DOM and hands what it finds to an
 * ILanguageSettings without touching it until the whole file has been read. load checks the root,
 * walks the syntax_highlighting/rules/rule, comment and settings elements in document order, and
 * feeds each finding to a PendingSettings in place of the real settings. PendingSettings compiles
 * every pattern as it arrives through check, which rethrows failures with the file's context, and
 * records every report as a deferred call. Only once the walk completes does load run beforeReport
 * and replay those calls onto the target. Styles stay owned by PendingSettings until replay hands
 * them on.
 */
#include "ce/syntax/CLanguageXMLFile.h"

#include "ce/model/ILanguageSettings.h"
#include "ce/syntax/CSyntaxKeywordRule.h"
#include "ce/syntax/CSyntaxPattern.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"
#include "cpp/StringHelpers.h"
#include "qtu/QtStrings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <algorithm>
#include <vector>

namespace ce {

namespace {

// Tab and indent sizes beyond this are taken for mistakes and ignored.
const unsigned maxSize = 64;

// Compiles one pattern of the file. One that does not compile throws
// Boost's error again with a text that names the file, the rule, the
// element and the pattern as the file has it: Boost's own shows the pattern
// as compiled (a <regexp> in its group) and names nothing else. The
// position is taken into the file's pattern (`wrapped`: the characters put
// before it), for keywords to its start.
void check(const std::wstring& compiled, bool ignoreCase, const std::string& file,
           const std::wstring& rule, const char* element, const std::wstring& pattern,
           std::ptrdiff_t wrapped)
{
    try {
        CSyntaxPattern::compile(compiled, ignoreCase);
    } catch (const boost::regex_error& e) {
        std::string reason = e.what();
        // Boost appends a parsing context that quotes the compiled pattern; cutting it here leaves
        // only the reason, since the new text quotes the file's pattern instead.
        const std::size_t context = reason.find("  The error occurred while parsing");
        if (context != std::string::npos)
            reason.erase(context);
        const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(pattern.size());
        // Example: addSHMatch wraps the expression as "(" + expression + ")", so wrapped is 1 and
        // a Boost position of 5 becomes 4. A position on the added "(" clamps to 0, and one past
        // the file's pattern clamps to its size. Keywords pass -1 and always report 0.
        const std::ptrdiff_t position =
            wrapped < 0 ? 0 : std::max<std::ptrdiff_t>(0, std::min(e.position() - wrapped, size));
        throw boost::regex_error(file + ": rule \"" + wstring2string(rule) + "\", " + element +
                                     " \"" + wstring2string(pattern) + "\": " + reason,
                                 e.code(), position);
    }
}

// Everything a file reports, kept until the whole file has been read; the
// expressions are compiled as they arrive, so a bad one stops the load
// before anything reaches the real settings.
class PendingSettings : public ILanguageSettings
{
public:
    explicit PendingSettings(const std::string& file) : m_file(file) {}

    void setTabSize(unsigned int size) override
    {
        // Each setter only records a call holding a copy of its arguments; the target sees nothing
        // until replay.
        m_calls.push_back([size](ILanguageSettings& s) { s.setTabSize(size); });
    }
    void setIndentSize(unsigned int size) override
    {
        m_calls.push_back([size](ILanguageSettings& s) { s.setIndentSize(size); });
    }
    void setVirtualSpaces(bool on) override
    {
        m_calls.push_back([on](ILanguageSettings& s) { s.setVirtualSpaces(on); });
    }
    void setExpandTabs(bool on) override
    {
        m_calls.push_back([on](ILanguageSettings& s) { s.setExpandTabs(on); });
    }
    void addStyle(const std::wstring& name, CTextStyle* style) override
    {
        // The style goes into a unique_ptr at once, so a later pattern that throws still frees it.
        m_styles.emplace_back(style);
        // The lambda keeps an index, not a pointer, because m_styles may reallocate as more styles
        // arrive.
        const std::size_t index = m_styles.size() - 1;
        // The lambda captures this, so it must run while this object lives; at replay, release
        // passes ownership of the style to the target.
        m_calls.push_back([this, name, index](ILanguageSettings& s) {
            s.addStyle(name, m_styles[index].release());
        });
    }
    void addSHKeywords(const std::wstring& style, const std::wstring& words,
                       bool ignoreCase) override
    {
        // The list begins with the space put before each element's words.
        check(CSyntaxKeywordRule::buildPattern(words), ignoreCase, m_file, style, "<keywords>",
              words.substr(words.empty() ? 0 : 1), -1);
        // The words are recorded with their leading space, exactly as readRule built them.
        m_calls.push_back([=](ILanguageSettings& s) { s.addSHKeywords(style, words, ignoreCase); });
    }
    void addSHMatch(const std::wstring& style, const std::wstring& expression,
                    bool ignoreCase) override
    {
        check(L"(" + expression + L")", ignoreCase, m_file, style, "<regexp>", expression, 1);
        m_calls.push_back(
            [=](ILanguageSettings& s) { s.addSHMatch(style, expression, ignoreCase); });
    }
    void addSHRegion(const std::wstring& style, const std::wstring& start, const std::wstring& end,
                     bool ignoreCase, const std::wstring& unused) override
    {
        // Start and end compile as written, so wrapped is 0 and Boost's position carries over
        // unchanged, clamped to the pattern.
        check(start, ignoreCase, m_file, style, "<start>", start, 0);
        check(end, ignoreCase, m_file, style, "<end>", end, 0);
        m_calls.push_back(
            [=](ILanguageSettings& s) { s.addSHRegion(style, start, end, ignoreCase, unused); });
    }
    void setLineComment(const std::wstring& prefix) override
    {
        m_calls.push_back([prefix](ILanguageSettings& s) { s.setLineComment(prefix); });
    }

    // Calls reach the target in the order the file reported them, so the target sees the same
    // sequence a direct read would give.
    void replay(ILanguageSettings& target)
    {
        for (const auto& call : m_calls)
            call(target);
    }

private:
    const std::string m_file;
    std::vector<std::function<void(ILanguageSettings&)>> m_calls;
    std::vector<std::unique_ptr<CTextStyle>> m_styles; // until handed on
};

std::wstring toText(const QString& text)
{
    return string2wstring(qtu::toStdString(text));
}

bool isTrue(const std::string& value)
{
    // Case-insensitive: "true" and "TRUE" pass, while "1", "yes" and "" are false.
    return toUpper(value) == "TRUE";
}

// def is used only when the attribute is missing. An empty def makes a missing flag false; rules
// pass "true", so they ignore case unless told otherwise.
bool flag(const QDomElement& element, const char* name, const char* def)
{
    return isTrue(getAttribute(element, name, def));
}

// A tab or indent size, when the value is a sane one.
bool readSize(const QDomElement& element, unsigned& size)
{
    unsigned value = 0;
    // Example: size="8" is accepted, while "0", "65" and "abc" return false; the caller then makes
    // no setter call and keeps the previous size.
    if (!string2unsigned(getAttribute(element, "size", ""), value) || value < 1 || value > maxSize)
        return false;
    size = value;
    return true;
}

// Names are compared case-insensitively. Any other or missing weight gives 50, and
// CTextStyle::weightFromLegacy converts the result.
int legacyWeight(const std::string& value)
{
    const std::string upper = toUpper(value);
    if (upper == "LIGHT")
        return 25;
    if (upper == "DEMIBOLD")
        return 63;
    if (upper == "BOLD")
        return 75;
    return 50;
}

// "r,g,b" with each part 0-255; anything else leaves the colour unset.
void readColor(const QDomElement& element, CTextStyle& style)
{
    // Example: "10,20,30" sets a colour; "10,20" and "10,20,300" leave the style's colour as it
    // was.
    const std::vector<std::string> parts = split(getAttribute(element, "value", ""), ',');
    if (parts.size() != 3)
        return;
    unsigned rgb[3];
    for (int i = 0; i < 3; ++i) {
        if (!string2unsigned(parts[i], rgb[i]) || rgb[i] > 255)
            return;
    }
    style.setColor(
        QColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2])));
}

template <typename Visit> void forEachChild(const QDomElement& parent, Visit visit)
{
    // Only element children are visited; text and comment nodes are skipped.
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (!child.isNull())
            visit(child);
    }
}

void readStyle(const QDomElement& element, const std::wstring& name, ILanguageSettings& settings)
{
    // The family and point size are fixed; only weight and italic come from the file. Each font
    // element replaces the font set by an earlier one.
    auto style = std::make_unique<CTextStyle>(name);
    forEachChild(element, [&](const QDomElement& child) {
        if (isTag(child, "font")) {
            QFont font;
            font.setFamily(QStringLiteral("Courier"));
            font.setPointSize(12);
            font.setWeight(
                CTextStyle::weightFromLegacy(legacyWeight(getAttribute(child, "weight", ""))));
            font.setItalic(flag(child, "italic", ""));
            font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
            style->setFont(font);
        } else if (isTag(child, "color")) {
            readColor(child, *style);
        }
    });
    // Ownership passes to settings, which here is the PendingSettings.
    settings.addStyle(name, style.release());
}

// One rule group: its style, match and region rules in order, then its
// keywords, those ignoring case first.
void readRule(const QDomElement& rule, ILanguageSettings& settings)
{
    const std::wstring name = string2wstring(getAttribute(rule, "name", ""));
    // Keyword elements are joined across the whole rule. Example: "a b" then "c", both icase, give
    // " a b c", which is reported once after all the other children.
    std::wstring ignoreCaseWords, caseWords;
    forEachChild(rule, [&](const QDomElement& child) {
        if (isTag(child, "style")) {
            readStyle(child, name, settings);
        } else if (isTag(child, "regexp")) {
            settings.addSHMatch(name, toText(child.text()), flag(child, "icase", "true"));
        } else if (isTag(child, "keywords")) {
            std::wstring& words = flag(child, "icase", "true") ? ignoreCaseWords : caseWords;
            words += L' ';
            words += toText(child.text());
        } else if (isTag(child, "region")) {
            // A missing start or end stays empty; when several are given, the last of each wins.
            std::wstring start, end;
            forEachChild(child, [&](const QDomElement& part) {
                if (isTag(part, "start"))
                    start = toText(part.text());
                else if (isTag(part, "end"))
                    end = toText(part.text());
            });
            // The last argument is always empty.
            settings.addSHRegion(name, start, end, flag(child, "icase", "true"), std::wstring());
        }
    });
    if (!ignoreCaseWords.empty())
        settings.addSHKeywords(name, ignoreCaseWords, true);
    if (!caseWords.empty())
        settings.addSHKeywords(name, caseWords, false);
}

void readSettings(const QDomElement& element, ILanguageSettings& settings)
{
    forEachChild(element, [&](const QDomElement& child) {
        // size starts at 0 for each child, so an invalid size never carries a value over from an
        // earlier one.
        unsigned size = 0;
        if (isTag(child, "tabs")) {
            if (readSize(child, size))
                settings.setTabSize(size);
            // expand is read even when the size is invalid; when it is missing, it means false.
            settings.setExpandTabs(flag(child, "expand", ""));
        } else if (isTag(child, "indent")) {
            if (readSize(child, size))
                settings.setIndentSize(size);
        } else if (isTag(child, "virtual_spaces")) {
            settings.setVirtualSpaces(flag(child, "value", ""));
        }
    });
}

} // namespace

bool isTag(const QDomElement& element, const char* name)
{
    return cpp::compareNoCase(qtu::toStdString(element.tagName()), std::string(name)) == 0;
}

std::string getAttribute(const QDomElement& element, const std::string& name,
                         const std::string& def)
{
    const QString qname = qtu::toQString(name);
    // A null element gives def without looking up any attribute.
    if (element.isNull() || !element.hasAttribute(qname))
        return def;
    return qtu::toStdString(element.attribute(qname));
}

struct CLanguageXMLFile::Impl
{
    ILanguageSettings* settings;
};

// Only the pointer is stored; the caller must keep settings alive for as long as load is called.
CLanguageXMLFile::CLanguageXMLFile(ILanguageSettings* settings) : d(new Impl{settings}) {}

CLanguageXMLFile::~CLanguageXMLFile() = default;

bool CLanguageXMLFile::load(const std::string& path, const std::function<void()>& beforeReport)
{
    // decodeName turns the byte path into a QString using the local file-name encoding.
    QFile file(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    // Malformed XML fails here, before anything has been reported.
    if (!document.setContent(&file))
        return false;
    const QDomElement root = document.documentElement();
    if (!isTag(root, "language"))
        return false;

    // The path is used only to name the file in pattern error messages.
    PendingSettings pending(path);
    // Unknown child elements are ignored. Any exception from check leaves this walk, skipping both
    // beforeReport and replay.
    forEachChild(root, [&](const QDomElement& child) {
        if (isTag(child, "syntax_highlighting")) {
            forEachChild(child, [&](const QDomElement& rules) {
                // Only rules elements inside syntax_highlighting are read.
                if (!isTag(rules, "rules"))
                    return;
                forEachChild(rules, [&](const QDomElement& rule) {
                    if (isTag(rule, "rule"))
                        readRule(rule, pending);
                });
            });
        } else if (isTag(child, "comment")) {
            // A comment element without a line attribute sets an empty prefix.
            pending.setLineComment(string2wstring(getAttribute(child, "line", "")));
        } else if (isTag(child, "settings")) {
            readSettings(child, pending);
        }
    });

    if (beforeReport)
        beforeReport();
    // This is reached only after every pattern has compiled, so the target receives the whole
    // language.
    pending.replay(*d->settings);
    return true;
}

void CLanguageXMLFile::loadExt2Lng(const std::string&, std::map<std::string, std::string>& ext2lng)
{
    // Each key is assigned, overwriting any existing value; other entries in the map are kept.
    ext2lng["vhdl"] = "vhdl";
    ext2lng["vhd"] = "vhdl";
    ext2lng["tcl"] = "tcl";
    ext2lng["vuza"] = "xml";
    ext2lng["xml"] = "xml";
}

bool CLanguageXMLFile::isLanguageName(const std::string& name)
{
    // Only ASCII letters, digits and '_' are accepted: "c_99" passes, while "c++", "é" and ""
    // fail.
    if (name.empty())
        return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace ce
