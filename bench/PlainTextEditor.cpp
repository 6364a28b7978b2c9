// Peer (a): QPlainTextEdit with a QSyntaxHighlighter for the main rules of
// our language file of the language (VHDL: keywords without regard to case,
// "--" comments, strings and "/*" regions; Tcl: comments, strings,
// variables, options, numbers and commands; XML: comments, CDATA sections,
// processing instructions, tags, attributes, values and entities). It has no
// completion.
#include "bench/BenchEditor.h"
#include "bench/LanguageCorpus.h"
#include "bench/VhdlCorpus.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// One left-to-right pass of one expression made of the language's
// alternatives (comment, string, keyword, ...) and its region starts: a
// comment sign inside a string stays a string. A region open at a block's
// end is its state (the region's number, from 1), as in our language files.
struct Alternative
{
    QString pattern; // without capturing groups
    QColor colour;
    bool bold;
};
struct Region
{
    QString start; // literal texts
    QString end;
    QColor colour;
};

class RuleHighlighter : public QSyntaxHighlighter
{
public:
    RuleHighlighter(QTextDocument* document, const std::vector<Alternative>& alternatives,
                    const std::vector<Region>& regions, bool ignoreCase)
        : QSyntaxHighlighter(document), m_regions(regions)
    {
        QString expression;
        for (const Alternative& a : alternatives) {
            expression += (expression.isEmpty() ? "(" : "|(") + a.pattern + ")";
            QTextCharFormat format;
            format.setForeground(a.colour);
            if (a.bold)
                format.setFontWeight(QFont::Bold);
            m_formats.push_back(format);
        }
        for (const Region& r : regions) {
            expression += "|(" + QRegularExpression::escape(r.start) + ")";
            QTextCharFormat format;
            format.setForeground(r.colour);
            m_regionFormats.push_back(format);
        }
        m_expression =
            QRegularExpression(expression, ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                      : QRegularExpression::NoPatternOption);
    }

    long calls = 0;

protected:
    void highlightBlock(const QString& text) override
    {
        ++calls;
        setCurrentBlockState(0);
        qsizetype at = 0;
        const int open = previousBlockState();
        if (open > 0 && static_cast<std::size_t>(open) <= m_regions.size() &&
            !regionEnd(text, static_cast<std::size_t>(open) - 1, 0, 0, at))
            return;
        const int alternatives = static_cast<int>(m_formats.size());
        for (;;) {
            const QRegularExpressionMatch m = m_expression.match(text, at);
            if (!m.hasMatch())
                break;
            int group = 1;
            while (m.capturedStart(group) < 0)
                ++group;
            if (group > alternatives) {
                if (!regionEnd(text, static_cast<std::size_t>(group - alternatives - 1),
                               m.capturedStart(), m.capturedEnd(), at))
                    return;
                continue;
            }
            setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()),
                      m_formats[static_cast<std::size_t>(group) - 1]);
            at = std::max(m.capturedEnd(), at + 1);
        }
    }

private:
    // Formats region `r` from `start` to its end (searched from `from`) and
    // moves `at` behind it; false when the region runs past the block.
    bool regionEnd(const QString& text, std::size_t r, qsizetype start, qsizetype from,
                   qsizetype& at)
    {
        const Region& region = m_regions[r];
        const qsizetype end = text.indexOf(region.end, from);
        if (end < 0) {
            setFormat(static_cast<int>(start), static_cast<int>(text.size() - start),
                      m_regionFormats[r]);
            setCurrentBlockState(static_cast<int>(r) + 1);
            return false;
        }
        const qsizetype stop = end + region.end.size();
        setFormat(static_cast<int>(start), static_cast<int>(stop - start), m_regionFormats[r]);
        at = stop;
        return true;
    }

    std::vector<Region> m_regions;
    QRegularExpression m_expression;
    std::vector<QTextCharFormat> m_formats;
    std::vector<QTextCharFormat> m_regionFormats;
};

QString wordList(const std::vector<std::string>& words)
{
    QString list;
    for (const std::string& w : words)
        list += (list.isEmpty() ? "" : "|") + QString::fromLatin1(w.c_str());
    return "\\b(?:" + list + ")\\b";
}

// The rules of our language file of each language, as one expression.
RuleHighlighter* makeHighlighter(QTextDocument* document, const std::string& language)
{
    const QColor comment(Qt::darkGreen), string(Qt::darkRed), keyword(Qt::darkBlue),
        other(Qt::darkMagenta);
    if (language == "vhdl")
        return new RuleHighlighter(document,
                                   {{"--.*$", comment, false},
                                    {"\"[^\"]*\"?", string, false},
                                    {wordList(vhdlKeywords()), keyword, true}},
                                   {{"/*", "*/", comment}}, true);
    if (language == "tcl")
        return new RuleHighlighter(
            document,
            {{"(?:^|(?<=[;{]))\\s*#.*$", comment, false},
             {"\"(?:\\\\.|[^\"\\\\])*\"?", string, false},
             {"\\$(?:\\{[^}]*\\}|(?:::)?\\w+(?:::\\w+)*(?:\\([^)]*\\))?)", other, false},
             {"(?<![\\w-])-[A-Za-z][-\\w]*", other, false},
             {"\\b(?:0[xX][0-9A-Fa-f]+|\\d+(?:\\.\\d+)?)\\b", other, false},
             {wordList(tclKeywords()), keyword, true}},
            {}, false);
    if (language == "xml")
        return new RuleHighlighter(document,
                                   {{"<\\?.*?\\?>", other, false},
                                    {"</?[\\w:.-]+|/?>", keyword, true},
                                    {"[\\w:.-]+(?=\\s*=)", other, false},
                                    {"\"[^\"]*\"|'[^']*'", string, false},
                                    {"&#?\\w+;", other, false}},
                                   {{"<!--", "-->", comment}, {"<![CDATA[", "]]>", other}}, false);
    throw std::invalid_argument("QPlainTextEdit has no highlighter for " + language);
}

class PlainTextEditor : public BenchEditor
{
public:
    explicit PlainTextEditor(const std::string& language)
    {
        m_edit.setFont(benchFont());
        m_edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        m_highlighter = makeHighlighter(m_edit.document(), language);
        // Attaching schedules a full re-highlight for the next event loop
        // turn; let it run on the empty text, so that the loads below are
        // highlighted synchronously while the text goes in.
        QCoreApplication::processEvents();
        showFixed(&m_edit);
    }

    std::string name() const override { return "QPlainTextEdit"; }

    void openFull(const std::string& path) override
    {
        load(path);
        // Every block must have been through the highlighter.
        if (m_highlighter->calls < m_edit.document()->blockCount()) {
            m_forcedRehighlight = true;
            m_highlighter->rehighlight();
        }
    }
    void openShown(const std::string& path) override
    {
        load(path);
        paintNow(&m_edit);
    }
    void loadOnly(const std::string& path) override { load(path); }
    // Every block through the highlighter again, with the layouts that its
    // formats change.
    void highlightAll() override { m_highlighter->rehighlight(); }
    std::string forced() const override
    {
        return m_forcedRehighlight
                   ? "rehighlight() after setPlainText"
                   : "nothing: the highlighter, attached before setPlainText, highlights every "
                     "block while the text goes in (checked: one call per line)";
    }

    unsigned countMatches(const std::string& pattern) override
    {
        const QRegularExpression re(QString::fromLatin1(pattern.c_str()),
                                    QRegularExpression::CaseInsensitiveOption);
        QTextDocument* document = m_edit.document();
        unsigned count = 0;
        QTextCursor at(document);
        for (;;) {
            at = document->find(re, at);
            if (at.isNull())
                break;
            ++count;
        }
        return count;
    }

    void replaceAll(const std::string& what, const std::string& with) override
    {
        QTextDocument* document = m_edit.document();
        const QString text = QString::fromLatin1(what.c_str());
        const QString replacement = QString::fromLatin1(with.c_str());
        QTextCursor step(document);
        step.beginEditBlock();
        QTextCursor at(document);
        for (;;) {
            at = document->find(text, at, QTextDocument::FindCaseSensitively);
            if (at.isNull())
                break;
            at.insertText(replacement);
        }
        step.endEditBlock();
    }

    QWidget* widget() override { return &m_edit; }
    QWidget* paintTarget() override { return m_edit.viewport(); }
    void moveCursor(unsigned line, unsigned column) override
    {
        QTextCursor c(m_edit.document()->findBlockByNumber(static_cast<int>(line) - 1));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, static_cast<int>(column) - 1);
        m_edit.setTextCursor(c);
    }
    unsigned cursorLine() const override
    {
        return static_cast<unsigned>(m_edit.textCursor().blockNumber()) + 1;
    }
    unsigned linesCount() const override
    {
        return static_cast<unsigned>(m_edit.document()->blockCount());
    }
    std::string lineText(unsigned line) const override
    {
        return m_edit.document()
            ->findBlockByNumber(static_cast<int>(line) - 1)
            .text()
            .toLatin1()
            .toStdString();
    }

private:
    // As a careful host loads a file: the bytes go once they are text.
    void load(const std::string& path)
    {
        QString text;
        {
            const std::string bytes = readFile(path);
            text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
        m_highlighter->calls = 0;
        m_edit.setPlainText(text);
    }

    QPlainTextEdit m_edit;
    RuleHighlighter* m_highlighter; // owned by the document
    bool m_forcedRehighlight = false;
};

} // namespace

std::unique_ptr<BenchEditor> makePlainTextEditor(const std::string& language)
{
    return std::unique_ptr<BenchEditor>(new PlainTextEditor(language));
}

} // namespace bench
