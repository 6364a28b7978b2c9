#include "bench/LanguageCorpus.h"

#include "bench/CorpusRandom.h"
#include "bench/VhdlCorpus.h"

#include <stdexcept>

namespace bench {

namespace {

// Lines counted down to the size asked for.
class Lines
{
public:
    explicit Lines(unsigned lines) : m_left(lines) { m_text.reserve(lines * 41u); }
    bool full() const { return m_left == 0; }
    std::string take() { return std::move(m_text); }
    void line(unsigned indent, const std::string& text)
    {
        if (m_left == 0)
            return;
        m_text.append(indent * 4u, ' ');
        m_text += text;
        m_text += '\n';
        --m_left;
    }

private:
    std::string m_text;
    unsigned m_left;
};

// ---------------------------------------------------------------------------
// Tcl

const char* const tclNames[] = {"count",  "buffer", "channel", "index", "result",
                                "status", "line",   "socket",  "limit", "total"};
const char* const tclComments[] = {"read the whole reply first", "TODO: handle a timeout",
                                   "skip blank lines",           "the peer closed the socket",
                                   "keep the order of the keys", "one retry is enough"};
const char* const tclMessages[] = {"cannot open file", "bad reply from server", "done",
                                   "retrying in a second", "unknown option"};
const char* const tclOptions[] = {"-nocase",    "-exact",   "-glob",    "-regexp",
                                  "-nonewline", "-index 1", "-integer", "-unique"};

class TclWriter
{
public:
    explicit TclWriter(unsigned lines) : m_out(lines), m_random(0x7C1C0DEULL) {}
    bool full() const { return m_out.full(); }
    std::string take() { return m_out.take(); }

    std::string name() { return m_random.pick(tclNames) + std::to_string(m_random.below(4)); }
    std::string var()
    {
        const unsigned r = m_random.below(10);
        if (r == 0)
            return "${" + name() + "}";
        if (r == 1)
            return "$::config(" + name() + ")";
        if (r == 2)
            return "$data($" + name() + ")";
        return "$" + name();
    }
    std::string tail()
    {
        return m_random.chance(15) ? std::string(" ;# ") + m_random.pick(tclComments)
                                   : std::string();
    }

    void statement(unsigned indent, unsigned depth)
    {
        const unsigned r = m_random.below(depth < 2 ? 12 : 9);
        if (r < 2) {
            m_out.line(indent, "set " + name() + " [expr {" + var() + " + " +
                                   std::to_string(m_random.below(100)) + "}]" + tail());
        } else if (r == 2) {
            m_out.line(indent, "# " + std::string(m_random.pick(tclComments)));
        } else if (r == 3) {
            m_out.line(indent, "puts stderr \"" + std::string(m_random.pick(tclMessages)) + ": " +
                                   var() + "\"");
        } else if (r == 4) {
            m_out.line(indent, "lappend " + name() + " [string trim " + var() + "]" + tail());
        } else if (r == 5) {
            m_out.line(indent, "set " + name() + " [lsearch " + m_random.pick(tclOptions) + " " +
                                   var() + " " + name() + "]");
        } else if (r == 6) {
            m_out.line(indent, "incr " + name() + " " + std::to_string(m_random.below(9) + 1));
        } else if (r == 7) {
            m_out.line(indent,
                       "set " + name() + " \"" + std::string(m_random.pick(tclMessages)) + " \\");
            m_out.line(indent + 1, "in [info script] at line " + var() + "\"");
        } else if (r == 8) {
            m_out.line(indent,
                       "return -code error \"" + std::string(m_random.pick(tclMessages)) + "\"");
        } else if (r < 11) {
            m_out.line(indent, "if {" + var() + " > 0x" + std::to_string(m_random.below(90) + 10) +
                                   " && " + var() + " ne \"\"} {");
            statement(indent + 1, depth + 1);
            statement(indent + 1, depth + 1);
            if (m_random.chance(40)) {
                m_out.line(indent, "} else {");
                statement(indent + 1, depth + 1);
            }
            m_out.line(indent, "}");
        } else {
            m_out.line(indent, "foreach " + name() + " " + var() + " {");
            statement(indent + 1, depth + 1);
            statement(indent + 1, depth + 1);
            m_out.line(indent, "}");
        }
    }

    void unit(unsigned n)
    {
        const std::string ns = "pkg" + std::to_string(n);
        m_out.line(0, "#########################################");
        m_out.line(0, "# Package " + ns + ": generated test code");
        m_out.line(0, "#########################################");
        m_out.line(0, "package require Tcl 8.6");
        m_out.line(0, "namespace eval ::" + ns + " {");
        m_out.line(1, "variable " + name() + " " + std::to_string(m_random.below(1000)));
        m_out.line(1, "namespace export run");
        m_out.line(0, "}");
        m_out.line(0, "");
        const unsigned procs = 2 + m_random.below(4);
        for (unsigned p = 0; p < procs; ++p) {
            m_out.line(0, "proc ::" + ns + "::step" + std::to_string(p) + " {" + name() + " {" +
                              name() + " 1}} {");
            m_out.line(1, "global " + name());
            const unsigned k = 5 + m_random.below(8);
            for (unsigned i = 0; i < k; ++i)
                statement(1, 0);
            m_out.line(1, "switch -exact -- " + var() + " {");
            m_out.line(2, "a { return 1 }");
            m_out.line(2, "default { return " + std::to_string(m_random.below(50)) + " }");
            m_out.line(1, "}");
            m_out.line(0, "}");
            m_out.line(0, "");
        }
    }

private:
    Lines m_out;
    CorpusRandom m_random;
};

// ---------------------------------------------------------------------------
// XML

const char* const xmlTags[] = {"item", "entry", "record", "field", "value", "part", "node"};
const char* const xmlAttributes[] = {"id", "name", "type", "xml:lang", "ref", "status", "size"};
const char* const xmlTexts[] = {"Fish &amp; chips", "a &lt; b and b &gt; c", "plain text here",
                                "price: 10&#8364;", "see &quot;notes&quot;", "nothing special"};
const char* const xmlComments[] = {"generated, do not edit", "TODO: check the units",
                                   "the order of items matters", "kept for old readers"};

class XmlWriter
{
public:
    explicit XmlWriter(unsigned lines) : m_out(lines), m_random(0x3A11C0DEULL)
    {
        m_out.line(0, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
        m_out.line(0, "<!DOCTYPE catalog SYSTEM \"catalog.dtd\">");
        m_out.line(0, "<catalog xmlns:xlink=\"http://www.w3.org/1999/xlink\">");
    }
    bool full() const { return m_out.full(); }
    std::string take() { return m_out.take(); }

    std::string attribute()
    {
        const std::string value = std::to_string(m_random.below(10000));
        return std::string(m_random.pick(xmlAttributes)) + "=" +
               (m_random.chance(80) ? "\"v" + value + "\"" : "'v" + value + "'");
    }

    void element(unsigned indent, unsigned depth)
    {
        const std::string tag = m_random.pick(xmlTags);
        const unsigned r = m_random.below(depth < 3 ? 10 : 7);
        if (r < 3) {
            m_out.line(indent, "<" + tag + " " + attribute() + ">" + m_random.pick(xmlTexts) +
                                   "</" + tag + ">");
        } else if (r == 3) {
            m_out.line(indent, "<" + tag + " " + attribute() + " " + attribute() + "/>");
        } else if (r == 4) {
            m_out.line(indent, "<!-- " + std::string(m_random.pick(xmlComments)) + " -->");
        } else if (r == 5) {
            m_out.line(indent, "<" + tag + " " + attribute());
            m_out.line(indent + 2, attribute() + " " + attribute() + ">");
            m_out.line(indent + 1, m_random.pick(xmlTexts));
            m_out.line(indent, "</" + tag + ">");
        } else if (r == 6) {
            m_out.line(indent, "<script><![CDATA[if (a < b && c) run();]]></script>");
        } else {
            m_out.line(indent, "<" + tag + " " + attribute() + ">");
            const unsigned n = 2 + m_random.below(4);
            for (unsigned i = 0; i < n; ++i)
                element(indent + 1, depth + 1);
            m_out.line(indent, "</" + tag + ">");
        }
    }

    void unit(unsigned n)
    {
        m_out.line(1, "<!--");
        m_out.line(2, "Section " + std::to_string(n) + ": " + m_random.pick(xmlComments));
        m_out.line(1, "-->");
        m_out.line(1, "<section id=\"s" + std::to_string(n) + "\" xlink:href='#top'>");
        const unsigned k = 6 + m_random.below(10);
        for (unsigned i = 0; i < k; ++i)
            element(2, 0);
        m_out.line(1, "</section>");
    }

private:
    Lines m_out;
    CorpusRandom m_random;
};

} // namespace

std::string makeTcl(unsigned lines)
{
    TclWriter writer(lines);
    for (unsigned n = 1; !writer.full(); ++n)
        writer.unit(n);
    return writer.take();
}

std::string makeXml(unsigned lines)
{
    // The last line closes the root element.
    XmlWriter writer(lines > 4 ? lines - 1 : lines);
    for (unsigned n = 1; !writer.full(); ++n)
        writer.unit(n);
    std::string text = writer.take();
    if (lines > 4)
        text += "</catalog>\n";
    return text;
}

const std::vector<std::string>& tclKeywords()
{
    static const std::vector<std::string> words = {
        "after",   "append",    "apply",   "array",    "binary",   "break",    "catch",
        "cd",      "chan",      "clock",   "close",    "concat",   "continue", "coroutine",
        "dict",    "encoding",  "eof",     "error",    "eval",     "exec",     "exit",
        "expr",    "file",      "flush",   "for",      "foreach",  "format",   "gets",
        "glob",    "global",    "if",      "incr",     "info",     "interp",   "join",
        "lappend", "lassign",   "lindex",  "linsert",  "list",     "llength",  "lmap",
        "load",    "lrange",    "lrepeat", "lreplace", "lreverse", "lsearch",  "lset",
        "lsort",   "namespace", "open",    "package",  "pid",      "proc",     "puts",
        "pwd",     "read",      "regexp",  "regsub",   "rename",   "return",   "scan",
        "seek",    "set",       "socket",  "source",   "split",    "string",   "subst",
        "switch",  "tailcall",  "tell",    "throw",    "time",     "trace",    "try",
        "unset",   "update",    "uplevel", "upvar",    "variable", "vwait",    "while",
        "yield",   "else",      "elseif",  "then",     "default",  "finally",  "on"};
    return words;
}

std::string makeCorpus(const std::string& language, unsigned lines)
{
    if (language == "vhdl")
        return makeVhdl(lines);
    if (language == "tcl")
        return makeTcl(lines);
    if (language == "xml")
        return makeXml(lines);
    throw std::invalid_argument("no corpus for the language " + language);
}

} // namespace bench
