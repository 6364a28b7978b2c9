// Peer (a): QPlainTextEdit with a QSyntaxHighlighter for the VHDL rules that
// our language file has: keywords without regard to case, "--" comments,
// strings and "/*" regions. It has no completion.
#include "bench/BenchEditor.h"
#include "bench/VhdlCorpus.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <stdexcept>

namespace bench {

namespace {

// One left-to-right pass of one expression whose alternatives are comment,
// string, "/*" and keyword: a "--" inside a string stays a string. A "/*"
// region open at a block's end is its state (1), as our language file's
// region rule is.
class VhdlHighlighter : public QSyntaxHighlighter
{
public:
    explicit VhdlHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        QString words;
        for (const std::string& w : vhdlKeywords())
            words += (words.isEmpty() ? "" : "|") + QString::fromLatin1(w.c_str());
        m_expression = QRegularExpression("(--.*$)|(\"[^\"]*\"?)|(/\\*)|\\b(?:" + words + ")\\b",
                                          QRegularExpression::CaseInsensitiveOption);
        m_comment.setForeground(Qt::darkGreen);
        m_string.setForeground(Qt::darkRed);
        m_keyword.setForeground(Qt::darkBlue);
        m_keyword.setFontWeight(QFont::Bold);
    }

    long calls = 0;

protected:
    void highlightBlock(const QString& text) override
    {
        ++calls;
        setCurrentBlockState(0);
        qsizetype at = 0;
        if (previousBlockState() == inRegion && !regionEnd(text, 0, 0, at))
            return;
        for (;;) {
            const QRegularExpressionMatch m = m_expression.match(text, at);
            if (!m.hasMatch())
                break;
            if (m.capturedLength(3)) {
                if (!regionEnd(text, m.capturedStart(), m.capturedEnd(), at))
                    return;
                continue;
            }
            const QTextCharFormat& format = m.capturedLength(1)   ? m_comment
                                            : m.capturedLength(2) ? m_string
                                                                  : m_keyword;
            setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()),
                      format);
            at = m.capturedEnd();
        }
    }

private:
    enum { inRegion = 1 };

    // Formats the region from `start` to its "*/" (searched from `from`)
    // and moves `at` behind it; false when the region runs past the block.
    bool regionEnd(const QString& text, qsizetype start, qsizetype from, qsizetype& at)
    {
        const qsizetype end = text.indexOf(QLatin1String("*/"), from);
        if (end < 0) {
            setFormat(static_cast<int>(start), static_cast<int>(text.size() - start), m_comment);
            setCurrentBlockState(inRegion);
            return false;
        }
        setFormat(static_cast<int>(start), static_cast<int>(end + 2 - start), m_comment);
        at = end + 2;
        return true;
    }

    QRegularExpression m_expression;
    QTextCharFormat m_comment;
    QTextCharFormat m_string;
    QTextCharFormat m_keyword;
};

class PlainTextEditor : public BenchEditor
{
public:
    PlainTextEditor()
    {
        m_edit.setFont(benchFont());
        m_edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        m_highlighter = new VhdlHighlighter(m_edit.document());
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
    VhdlHighlighter* m_highlighter; // owned by the document
    bool m_forcedRehighlight = false;
};

} // namespace

std::unique_ptr<BenchEditor> makePlainTextEditor()
{
    return std::unique_ptr<BenchEditor>(new PlainTextEditor);
}

} // namespace bench
