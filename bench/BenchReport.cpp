/*
 * Collects the figures into rows named by figure and columns named by editor, then prints them as
 * a fixed-width table. set keeps rows in the order of their first value; print writes the "ours"
 * value, then for each peer, in the order of peers, its value and ours/peer. A value never set
 * reads as -1 and prints "-". Notes stay in the order given, without repeats; the forced lines
 * come sorted by editor name, as the std::map holds them.
 */
#include "bench/BenchReport.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

struct Column
{
    const char* key;
    const char* title;
};

// The peer columns, in printing order; a key that no figure set prints "-" in every row.
const Column peers[] = {{"plain", "QPlainTextEdit"},
                        {"qsci", "QScintilla"},
                        {"qsci-nofold", "QSci fold off"},
                        {"ksyntax", "KSyntax 5"},
                        {"floor", "floor"}};

// The digits follow the size: 123.4 gives "123", 12.34 gives "12.3", 1.234 gives "1.23"; a
// negative value, for none, gives "-".
std::string format(double value)
{
    if (value < 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
    return text;
}

} // namespace

// The samples are a copy, so sorting leaves the caller's alone. Odd count: the middle one; even:
// the mean of the two middle ones, {3, 1, 4, 2} sorted 1, 2, 3, 4 giving 2.5. Empty gives -1, read
// as no value.
double Report::median(std::vector<double> samples)
{
    if (samples.empty())
        return -1;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

void Report::set(const std::string& figure, const std::string& column, double value)
{
    // A figure set again keeps its place and only takes the new value.
    if (!m_values.count(figure))
        m_order.push_back(figure);
    m_values[figure][column] = value;
}

double Report::get(const std::string& figure, const std::string& column) const
{
    const auto row = m_values.find(figure);
    if (row == m_values.end())
        return -1;
    const auto cell = row->second.find(column);
    return cell == row->second.end() ? -1 : cell->second;
}

void Report::note(const std::string& text)
{
    if (std::find(m_notes.begin(), m_notes.end(), text) == m_notes.end())
        m_notes.push_back(text);
}

void Report::forced(const std::string& editor, const std::string& what)
{
    m_forced[editor] = what;
}

void Report::print(std::ostream& out) const
{
    char line[400];
    // Figure names are padded to 62 characters; a longer one pushes its row's columns right.
    std::snprintf(line, sizeof line, "%-62s %9s", "figure (median)", "ours");
    out << line;
    for (const Column& c : peers) {
        std::snprintf(line, sizeof line, " %14s %7s", c.title, "ours/");
        out << line;
    }
    out << "\n";
    for (const std::string& figure : m_order) {
        const double ours = get(figure, "ours");
        std::snprintf(line, sizeof line, "%-62s %9s", figure.c_str(), format(ours).c_str());
        out << line;
        for (const Column& c : peers) {
            const double peer = get(figure, c.key);
            // A ratio only when both are there and the peer is above zero: ours 50 and peer 200
            // give "0.25".
            const std::string ratio = ours >= 0 && peer > 0 ? format(ours / peer) : "-";
            std::snprintf(line, sizeof line, " %14s %7s", format(peer).c_str(), ratio.c_str());
            out << line;
        }
        out << "\n";
    }
    out << "\nWhat open forced to highlight every line:\n";
    for (const auto& f : m_forced)
        out << "  " << f.first << ": " << f.second << "\n";
    out << "\nNotes:\n";
    for (const std::string& n : m_notes)
        out << "  " << n << "\n";
}

} // namespace bench
