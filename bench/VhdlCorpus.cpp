/*
 * Builds synthetic VHDL text with an exact number of lines, and the same text every time for the
 * same count. A Writer holds the line budget, the growing text and a random source that starts
 * from a fixed value. unit writes one design unit: header, entity, then an architecture with
 * signals and processes, where each process fills its clocked branch through the recursive
 * statement. All output passes through line, which silently drops lines once the budget is spent,
 * so the last unit is usually cut off part-way. makeVhdl asks for numbered units until the budget
 * runs out; vhdlKeywords gives a fixed list of reserved words.
 */
#include "bench/VhdlCorpus.h"

#include "bench/CorpusRandom.h"

#include <cctype>

namespace bench {

namespace {

typedef CorpusRandom Random;

// Pools the writer draws from; each draw is independent, so a name can repeat or differ between
// uses in the same unit.
const char* const signalNames[] = {"rx_count",  "tx_state",   "data_word", "mem_addr",
                                   "out_valid", "in_ready",   "bus_busy",  "clk_enable",
                                   "shift_reg", "parity_bit", "acc_sum",   "error_flag"};
const char* const typeNames[] = {"std_logic",
                                 "std_logic_vector(7 downto 0)",
                                 "unsigned(15 downto 0)",
                                 "signed(WIDTH-1 downto 0)",
                                 "integer range 0 to 255",
                                 "boolean"};
const char* const commentTexts[] = {
    "reset all registers to zero",         "wait for the handshake to finish",
    "TODO: check the timing of this path", "count down to zero, then reload",
    "latch the input data on the edge",    "see the interface specification",
    "one cycle of latency here",           "state machine of the bus master"};
const char* const messages[] = {"overflow in counter",   "unexpected state", "FIFO is full",
                                "parity error: \"odd\"", "transfer done",    "bad address"};
const char* const operators[] = {"+", "-", "and", "or", "xor"};

class Writer
{
public:
    // About 40 characters plus the newline per line, so the buffer rarely grows; the fixed
    // starting value makes the output depend only on lines.
    Writer(unsigned lines) : m_left(lines), m_random(0x5EEDC0DEULL) { m_text.reserve(lines * 41u); }

    bool full() const { return m_left == 0; }
    // Moves the buffer out instead of copying it; makeVhdl calls it once, after the budget is
    // spent.
    std::string take() { return std::move(m_text); }

    // A keyword, written lower case mostly, else upper case or capitalised.
    std::string kw(const char* word)
    {
        std::string w(word);
        // A draw of 0 upper-cases the whole word and 1 capitalises only its first letter; any
        // other draw leaves the word lower case.
        const unsigned r = m_random.below(10);
        if (r == 0)
            for (char& c : w)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (r == 1)
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
        return w;
    }

    // Callers never check the budget themselves: once m_left is 0, every later call is ignored, so
    // a unit may stop mid-statement. An empty text still costs one line.
    void line(unsigned indent, const std::string& text)
    {
        if (m_left == 0)
            return;
        // One tab per indent level; no spaces are used for indentation.
        m_text.append(indent, '\t');
        m_text += text;
        m_text += '\n';
        --m_left;
    }

    void comment(unsigned indent)
    {
        line(indent, "-- " + std::string(m_random.pick(commentTexts)));
    }
    // A trailing comment on some lines.
    std::string tail()
    {
        // Either empty or a comment starting with two spaces, so it can be appended to any line.
        return m_random.chance(80) ? std::string("  -- ") + m_random.pick(commentTexts)
                                   : std::string();
    }

    std::string signal(unsigned unit)
    {
        // Example: picking "acc_sum" with a digit draw of 3 for unit 123, plus the optional
        // suffix, gives "acc_sum_3_u23". The names need not match any declaration.
        return std::string(m_random.pick(signalNames)) + "_" + std::to_string(m_random.below(8)) +
               (m_random.chance(30) ? "_u" + std::to_string(unit % 100) : std::string());
    }

    void unit(unsigned n);

private:
    void header(const std::string& name);
    void entity(const std::string& name);
    void process(unsigned n, unsigned unit);
    void statement(unsigned indent, unsigned unit, unsigned depth);

    std::string m_text;
    unsigned m_left;
    Random m_random;
};

// Always seven lines, the last one empty, unless the budget ends first.
void Writer::header(const std::string& name)
{
    line(0, "-------------------------------------------");
    line(0, "-- Unit " + name + ": generated test design");
    line(0, "-------------------------------------------");
    line(0, kw("library") + " IEEE;");
    line(0, kw("use") + " IEEE.std_logic_1164." + kw("all") + ";");
    line(0, kw("use") + " ieee.numeric_std." + kw("all") + ";");
    line(0, "");
}

void Writer::entity(const std::string& name)
{
    line(0, kw("entity") + " " + name + " " + kw("is"));
    line(1, kw("generic") + " (");
    // WIDTH ranges from 8 to 32 and DEPTH from 2 to 61.
    line(2, "WIDTH : integer := " + std::to_string(8 + m_random.below(25)) + ";");
    line(2, "DEPTH : natural := " + std::to_string(2 + m_random.below(60)));
    line(1, ");");
    line(1, kw("port") + " (");
    line(2, "clk     : " + kw("in") + "  std_logic;");
    line(2, "rst_n   : " + kw("in") + "  std_logic;");
    // Two to six extra ports. The index i keeps their names distinct even when the same signal
    // name is picked twice.
    const unsigned ports = 2 + m_random.below(5);
    for (unsigned i = 0; i < ports; ++i)
        line(2, "p_" + std::string(m_random.pick(signalNames)) + std::to_string(i) + " : " +
                    kw(m_random.chance(50) ? "in" : "out") + " std_logic_vector(7 " + kw("downto") +
                    " 0);");
    // The last port has no semicolon, because VHDL separates port entries rather than ending them.
    line(2, "done    : " + kw("out") + " std_logic");
    line(1, ");");
    line(0, kw("end") + " " + kw("entity") + " " + name + ";");
    line(0, "");
}

void Writer::statement(unsigned indent, unsigned unit, unsigned depth)
{
    // Draws 7 and 8 open an if and 9 opens a case, so they are reachable only below depth 2. With
    // depth 2 or more, a draw below 7 gives only single lines, which bounds the nesting at two
    // levels.
    const unsigned r = m_random.below(depth < 2 ? 10 : 7);
    if (r < 3) {
        line(indent, signal(unit) + " <= " + signal(unit) + " " + m_random.pick(operators) + " " +
                         signal(unit) + ";" + tail());
    } else if (r == 3) {
        line(indent, signal(unit) + " <= (" + kw("others") + " => '0'); -- clear");
    } else if (r == 4) {
        comment(indent);
    } else if (r == 5) {
        line(indent, kw("report") + " \"" + m_random.pick(messages) + "\" " + kw("severity") + " " +
                         kw(m_random.chance(50) ? "note" : "warning") + ";");
    } else if (r == 6) {
        line(indent,
             signal(unit) + " <= x\"" + std::to_string(10 + m_random.below(89)) + "\";" + tail());
    } else if (r < 9) {
        line(indent, kw("if") + " " + signal(unit) + " = '1' " + kw("and") + " " + signal(unit) +
                         " /= '0' " + kw("then"));
        // Every if holds two statements, plus a third in an else branch when chance(40) holds.
        statement(indent + 1, unit, depth + 1);
        statement(indent + 1, unit, depth + 1);
        if (m_random.chance(40)) {
            line(indent, kw("else"));
            statement(indent + 1, unit, depth + 1);
        }
        line(indent, kw("end") + " " + kw("if") + ";");
    } else {
        line(indent, kw("case") + " state " + kw("is"));
        // Two to four numbered arms, always followed by a when-others arm.
        const unsigned n = 2 + m_random.below(3);
        for (unsigned i = 0; i < n; ++i) {
            line(indent + 1, kw("when") + " S" + std::to_string(i) + " =>" + tail());
            statement(indent + 2, unit, depth + 1);
        }
        line(indent + 1, kw("when") + " " + kw("others") + " => " + kw("null") + ";");
        line(indent, kw("end") + " " + kw("case") + ";");
    }
}

void Writer::process(unsigned n, unsigned unit)
{
    const std::string label = "proc_" + std::to_string(n);
    line(1, label + " : " + kw("process") + " (clk, rst_n)");
    line(1, kw("begin"));
    line(2, kw("if") + " rst_n = '0' " + kw("then") + tail());
    line(3, signal(unit) + " <= (" + kw("others") + " => '0');");
    line(2, kw("elsif") + " rising_edge(clk) " + kw("then"));
    // Five to twelve statements per process, each starting again at depth 0.
    const unsigned n2 = 5 + m_random.below(8);
    for (unsigned i = 0; i < n2; ++i)
        statement(3, unit, 0);
    line(2, kw("end") + " " + kw("if") + ";");
    line(1, kw("end") + " " + kw("process") + " " + label + ";");
    line(0, "");
}

void Writer::unit(unsigned n)
{
    const std::string name = "unit_" + std::to_string(n);
    header(name);
    entity(name);
    line(0, kw("architecture") + " rtl " + kw("of") + " " + name + " " + kw("is"));
    // Three to eight signal declarations, each with a type picked from typeNames.
    const unsigned signals = 3 + m_random.below(6);
    for (unsigned i = 0; i < signals; ++i)
        line(1, kw("signal") + " " + signal(n) + " : " + m_random.pick(typeNames) + ";" + tail());
    line(1, kw("constant") + " MSG : string := \"" + m_random.pick(messages) + "\";");
    line(0, kw("begin"));
    // Two to five processes. Labels restart at proc_0 in each unit.
    const unsigned processes = 2 + m_random.below(4);
    for (unsigned i = 0; i < processes; ++i) {
        if (m_random.chance(50))
            comment(1);
        process(i, n);
    }
    line(1, "done <= " + signal(n) + " " + kw("when") + " busy_0 = '0' " + kw("else") + " '0';");
    line(0, kw("end") + " " + kw("architecture") + " rtl;");
    line(0, "");
}

} // namespace

std::string makeVhdl(unsigned lines)
{
    Writer writer(lines);
    // Units are numbered from 1. With lines equal to 0 the writer is already full, and the result
    // is empty.
    for (unsigned n = 1; !writer.full(); ++n)
        writer.unit(n);
    return writer.take();
}

const std::vector<std::string>& vhdlKeywords()
{
    // Built once, on the first call; the reference stays valid for the rest of the program.
    static const std::vector<std::string> words = {
        "abs",          "access",     "after",      "alias",     "all",       "and",
        "architecture", "array",      "assert",     "attribute", "begin",     "block",
        "body",         "buffer",     "bus",        "case",      "component", "configuration",
        "constant",     "disconnect", "downto",     "else",      "elsif",     "end",
        "entity",       "exit",       "file",       "for",       "function",  "generate",
        "generic",      "group",      "guarded",    "if",        "impure",    "in",
        "inertial",     "inout",      "is",         "label",     "library",   "linkage",
        "literal",      "loop",       "map",        "mod",       "nand",      "new",
        "next",         "nor",        "not",        "null",      "of",        "on",
        "open",         "or",         "others",     "out",       "package",   "port",
        "postponed",    "procedure",  "process",    "pure",      "range",     "record",
        "register",     "reject",     "rem",        "report",    "return",    "rol",
        "ror",          "select",     "severity",   "signal",    "shared",    "sla",
        "sll",          "sra",        "srl",        "subtype",   "then",      "to",
        "transport",    "type",       "unaffected", "units",     "until",     "use",
        "variable",     "wait",       "when",       "while",     "with",      "xnor",
        "xor"};
    return words;
}

} // namespace bench
