#include "ce/widget/CCodeEditPainter.h"

#include "ce/model/CCodeEditModel.h"
#include "ce/text/CRichString.h"
#include "ce/text/CTextDocument.h"
#include "ce/text/CTextRows.h"
#include "ce/text/CTextSelection.h"
#include "ce/text/CTextStyle.h"
#include "ce/text/TextConversions.h"
#include "ce/widget/CCoordinateConverter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ce {

namespace {

const QChar middleDot(0x00B7);
const QChar rightArrow(0x2192);

// The control characters of the text (one byte a character): C0, DEL and C1.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Which characters a piece of text may hold: those that advance exactly one
// cell. Tabs and control characters never do; a space joins only where the
// walk lets it.
using JoinTable = std::array<bool, 256>;

// For a font not measured: its printable characters but the space.
JoinTable unmeasuredJoins()
{
    JoinTable joins{};
    for (char16_t c = 0; c < 256; ++c)
        joins[c] = !isControl(c) && c != ' ';
    return joins;
}

} // namespace

struct CCodeEditPainter::Impl
{
    CCodeEditModel* model = nullptr;
    CCoordinateConverter* converter = nullptr;
    // Style fonts and their versions adjusted to the grid. A language has a
    // few fonts, and comparing fonts is cheap where building a font's key
    // text on every run of every painted row is not.
    struct GridFont
    {
        QFont font;
        QFont adjusted;
        // The characters that advance as far as a letter, so that text drawn
        // across them stays on the grid (a space among them: the run may be
        // drawn across its spaces). The others are drawn each in its cell.
        JoinTable joins;
    };
    std::vector<GridFont> gridFonts;
    // What the run being drawn may hold in one piece: every piece of text
    // drawn costs a shaping pass, so a row drawn in few pieces paints much
    // faster than one drawn word by word. Outside a row's styles the font
    // is not measured: words are drawn one by one.
    const JoinTable defaultJoins = unmeasuredJoins();
    const JoinTable* joins = &defaultJoins;

    // The font with its letter spacing set so that every character advances
    // exactly one cell: a text drawn in one piece then stays on the grid,
    // whatever fractional advance the font has.
    const GridFont& gridFont(const QFont& font)
    {
        for (const GridFont& known : gridFonts)
            if (known.font == font)
                return known;
        QFont adjusted(font);
        // Measured on the device the grid is for: a printer's fonts have
        // that printer's resolution.
        const QFontMetricsF metrics = converter->metricsOf(font);
        const qreal advance = metrics.horizontalAdvance(QLatin1Char('a'));
        adjusted.setLetterSpacing(QFont::AbsoluteSpacing,
                                  qreal(converter->getCharWidth()) - advance);
        JoinTable joins{};
        for (char16_t c = 0; c < 256; ++c)
            joins[c] = !isControl(c) && metrics.horizontalAdvance(QString(QChar(c))) == advance;
        gridFonts.push_back({font, adjusted, joins});
        return gridFonts.back();
    }

    // Draws `text` in the colour of invisible marks and gives the pen back.
    static void drawMark(QPainter& painter, int x, int y, QChar mark)
    {
        const QPen pen = painter.pen();
        painter.setPen(CCodeEditPainter::invisibleColor());
        painter.drawText(x, y, QString(mark));
        painter.setPen(pen);
    }

    // A character that is not drawn in a piece, in its cell at (x, y) with
    // the row's baseline. A control character shows nothing, or with the
    // invisible marks shown a grey block, inset so that neighbours stay
    // apart, with the letter of its caret notation (^M for a carriage
    // return, ^@ for NUL, ^? for DEL) in white; a C1 control has no such
    // letter and shows the block alone.
    void drawAlone(QPainter& painter, int x, int y, int baseline, QChar c, bool showInvisible) const
    {
        const char16_t u = c.unicode();
        if (!isControl(u)) {
            painter.drawText(x, baseline, QString(c));
            return;
        }
        if (!showInvisible)
            return;
        const int cw = static_cast<int>(converter->getCharWidth());
        const int lh = static_cast<int>(converter->getLineHeight());
        painter.fillRect(x, y + 1, std::max(1, cw - 1), std::max(1, lh - 2),
                         CCodeEditPainter::invisibleColor());
        if (u < 0x20 || u == 0x7F) {
            const QPen pen = painter.pen();
            painter.setPen(Qt::white);
            painter.drawText(x, baseline, QString(QChar(char16_t(u ^ 0x40))));
            painter.setPen(pen);
        }
    }
};

CCodeEditPainter::CCodeEditPainter(CCodeEditModel* model, CCoordinateConverter* converter)
    : d(new Impl)
{
    d->model = model;
    d->converter = converter;
}

CCodeEditPainter::~CCodeEditPainter() = default;

void CCodeEditPainter::setModel(CCodeEditModel* model)
{
    d->model = model;
}

void CCodeEditPainter::setConverter(CCoordinateConverter* converter)
{
    d->converter = converter;
    d->gridFonts.clear();
}

QColor CCodeEditPainter::selectionBackground()
{
    return QColor(Qt::darkBlue);
}

QColor CCodeEditPainter::selectionText()
{
    return QColor(Qt::white);
}

int CCodeEditPainter::paintRow(QPainter& painter, int x, int y, unsigned row)
{
    CTextDocument& document = d->model->getDocument();
    const CPositionInText start = d->model->getRows().getRow(row);
    const unsigned line = start.line;

    // Lines that an edit changed or marked get their styles when they are
    // shown.
    document.ensureHighlighted(line);
    const CRichString& rich = document.getLine(line);
    const QString text = wstring2QString(rich.getText());

    const int cw = static_cast<int>(d->converter->getCharWidth());
    const int lh = static_cast<int>(d->converter->getLineHeight());

    // The selected characters of this line: [s, s + n).
    const CTextSelection& selection = d->model->getSelection();
    unsigned s = 0;
    unsigned n = 0;
    if (selection.isActive()) {
        const std::pair<unsigned, unsigned> span = selection.getLineSpan(line, start.column);
        s = span.first;
        n = span.second;
        if (s != 0) {
            const int c1 = static_cast<int>(document.character2column(line, s));
            const int c2 = static_cast<int>(document.character2column(line, s + n));
            painter.fillRect(x + (c1 - 1) * cw, y, (c2 - c1) * cw, lh, selectionBackground());
        }
    }

    int advance = 0;
    unsigned a = 1; // the run's first character, 1-based
    unsigned column = 0;
    for (std::size_t r = 0, runs = rich.getRunsCount(); r < runs; ++r) {
        const CRichString::Run run = rich.getRun(r);
        const unsigned m = run.first;
        const CTextStyle* style = run.second;
        const QColor color = style ? style->getColor() : QColor(Qt::black);
        d->joins = &d->defaultJoins;
        if (style) {
            const Impl::GridFont& font = d->gridFont(style->getFont());
            painter.setFont(font.adjusted);
            d->joins = &font.joins;
        }

        // The selected part [s1, s1 + k) of the run.
        unsigned s1 = 0;
        unsigned k = 0;
        if (s != 0) {
            if (a >= s && a <= s + n) {
                s1 = a;
                k = a + m <= s + n ? m : s + n - a;
            } else if (s >= a && s <= a + m) {
                s1 = s;
                k = s + n > a + m ? a + m - s : n;
            }
        }

        if (k == 0) {
            painter.setPen(color);
            advance += drawSegment(painter, x + advance, y, text, column, a - 1, m);
        } else {
            if (s1 > a) {
                painter.setPen(color);
                advance += drawSegment(painter, x + advance, y, text, column, a - 1, s1 - a);
            }
            painter.setPen(selectionText());
            advance += drawSegment(painter, x + advance, y, text, column, s1 - 1, k);
            if (s1 - a + k < m) {
                painter.setPen(color);
                advance += drawSegment(painter, x + advance, y, text, column, s1 + k - 1,
                                       m - (s1 - a + k));
            }
        }
        a += m;
    }
    d->joins = &d->defaultJoins;
    return advance;
}

int CCodeEditPainter::drawSegment(QPainter& painter, int x, int y, const QString& text,
                                  unsigned& column, unsigned start, unsigned count)
{
    const int cw = static_cast<int>(d->converter->getCharWidth());
    const int baseline = y + static_cast<int>(d->converter->getAscent());
    const unsigned tabSize = std::max(1u, d->model->getDocument().getTabSize());
    const bool showInvisible = d->model->isShowInvisible();

    // A run may claim more characters than the text holds (a stale run);
    // never read past the end.
    const unsigned size = static_cast<unsigned>(text.size());
    const unsigned end = std::min(size, start + count);
    // Spaces end a piece only where they show a mark or may leave the grid;
    // a piece's leading and trailing spaces are stepped over, not drawn.
    // Every other character that may leave the grid ends a piece too and is
    // drawn in its own cell.
    const JoinTable& joins = *d->joins;
    const bool spacesJoin = !showInvisible && joins[' '];
    const auto joined = [&joins, spacesJoin](QChar c) {
        const char16_t u = c.unicode();
        return u == ' ' ? spacesJoin : u < 256 && joins[u];
    };
    int drawn = 0;
    unsigned i = std::min(start, end);
    while (i < end) {
        unsigned stop = i;
        while (stop < end && joined(text[stop]))
            ++stop;
        unsigned first = i;
        while (first < stop && text[first] == QLatin1Char(' '))
            ++first;
        unsigned last = stop;
        while (last > first && text[last - 1] == QLatin1Char(' '))
            --last;
        if (last > first)
            painter.drawText(x + drawn + static_cast<int>(first - i) * cw, baseline,
                             text.mid(first, last - first));
        drawn += static_cast<int>(stop - i) * cw;
        column += stop - i;
        if (stop == end)
            break;
        if (text[stop] == QLatin1Char(' ')) {
            if (showInvisible)
                Impl::drawMark(painter, x + drawn, baseline, middleDot);
            drawn += cw;
            column += 1;
        } else if (text[stop] == QLatin1Char('\t')) {
            const unsigned w = tabSize - column % tabSize;
            if (showInvisible)
                Impl::drawMark(painter, x + drawn + static_cast<int>(w) * cw / 2 - cw / 2, baseline,
                               rightArrow);
            column += w;
            drawn += static_cast<int>(w) * cw;
        } else {
            d->drawAlone(painter, x + drawn, y, baseline, text[stop], showInvisible);
            drawn += cw;
            column += 1;
        }
        i = stop + 1;
    }
    return drawn;
}

} // namespace ce
