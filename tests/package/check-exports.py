#!/usr/bin/python3
"""Checks that the installed headers are exactly what the installed library
offers, both ways:
- every function and variable that an installed header declares without
  defining it (so a host's call must link to the library) is exported by the
  shared library, and so are the virtual table and the type information of
  every installed class whose virtual functions live in the library (a host
  class derived from it needs both, and so does a dynamic_cast to it);
- every class of the project's namespaces that the library exports is
  declared in an installed header, so a host can use what the library offers,
  unless it is listed in INTERNAL_CLASSES below as kept inside on purpose; a
  class nested in an installed one counts only when an installed header
  defines it (a private Impl does not);
- no function that a host may call (public, or free) takes or returns a
  class of the project's namespaces that no installed header defines: a host
  could not build the argument or use the result.

    check-exports.py INCLUDE_DIR LIBRARY COMPILE_COMMANDS_JSON

INCLUDE_DIR is the installed include folder; COMPILE_COMMANDS_JSON comes from
a host built against the installed package, so the headers are parsed with
the flags a host uses. Every installed header is parsed in one translation
unit that sees nothing but the install (and Qt, Boost, the standard library),
so a header that includes one that was not installed fails too.

Needs Debian's python3-clang-14 (run with /usr/bin/python3).
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

import clang.cindex as ci

FUNCTION_KINDS = {
    ci.CursorKind.FUNCTION_DECL,
    ci.CursorKind.CXX_METHOD,
    ci.CursorKind.CONSTRUCTOR,
    ci.CursorKind.DESTRUCTOR,
    ci.CursorKind.CONVERSION_FUNCTION,
}
CLASS_KINDS = {ci.CursorKind.CLASS_DECL, ci.CursorKind.STRUCT_DECL}
# Templates are defined in their headers; what they declare is checked where
# they are used.
SKIPPED_KINDS = {
    ci.CursorKind.CLASS_TEMPLATE,
    ci.CursorKind.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION,
    ci.CursorKind.FUNCTION_TEMPLATE,
}


# The namespaces of the project's folders; exported symbols of other
# namespaces (std, boost, Qt) are template instances the library uses.
PROJECT_NAMESPACES = {"bsc", "ce", "cpp", "platform", "qtu", "res"}

# Classes the library exports although no installed header declares them, on
# purpose; each with the reason. Keep this the one list of them.
INTERNAL_CLASSES = {
}


def compile_flags(compile_commands):
    """The include folders, definitions and language flags of the host's
    first compile command."""
    with open(compile_commands) as f:
        entry = json.load(f)[0]
    args = entry.get("arguments") or shlex.split(entry["command"])
    flags = []
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = arg != "-c"
            continue
        if arg.endswith((".cpp", ".cxx", ".cc", ".o")) or arg in ("-MD", "-MMD"):
            continue
        if arg.startswith("-fsanitize") or arg.startswith("-W"):
            continue
        flags.append(arg)
    return flags


def exported_symbols(library):
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    mangled = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3:
            mangled.add(parts[2].split("@")[0])
    demangled = subprocess.run(["c++filt"], input="\n".join(sorted(mangled)), check=True,
                               capture_output=True, text=True).stdout.splitlines()
    return mangled, demangled


OPENERS = {"(": ")", "<": ">", "{": "}", "[": "]"}
CLOSERS = set(OPENERS.values())


def split_top(text, sep):
    """Splits at the separator where it stands outside brackets."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(text):
        if depth == 0 and text.startswith(sep, i):
            parts.append(text[start:i])
            i += len(sep)
            start = i
            continue
        if text[i] in OPENERS:
            depth += 1
        elif text[i] in CLOSERS:
            depth -= 1
        i += 1
    parts.append(text[start:])
    return [p for p in parts if p]


# What a demangled name begins with when it names a class's data rather than
# a function; the rest is the class.
TYPE_PREFIXES = ("vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ")
FUNCTION_PREFIXES = ("non-virtual thunk to ", "virtual thunk to ",
                     "covariant return thunk to ", "guard variable for ")
# Operator names hold brackets that are none; they become a plain name.
OPERATOR = re.compile(r"operator(?:\(\)|\[\]|<=>|<<=|>>=|->\*|<<|>>|->|&&|\|\||\+\+|--|"
                      r"[-+*/%^&|~!=<>,]=?| [^(]+)")


def owner_of(symbol):
    """The scope, as a list of names without template arguments, of the
    class a demangled symbol belongs to, or of the namespace that holds a
    free function or variable; None for what is not the project's."""
    if "(anonymous namespace)" in symbol:
        return None
    is_type = False
    for prefix in TYPE_PREFIXES:
        if symbol.startswith(prefix):
            symbol, is_type = symbol[len(prefix):], True
    for prefix in FUNCTION_PREFIXES:
        if symbol.startswith(prefix):
            symbol = symbol[len(prefix):]
    symbol = OPERATOR.sub("operator@", symbol)
    if is_type:
        names = split_top(symbol, "::")
    else:
        # A template function's return type comes first; a const member
        # function ends in " const".
        tokens = split_top(symbol, " ")
        name = next((t for t in tokens if len(split_top(t, "(")) > 1 or t.startswith("(")),
                    tokens[-1])
        names = []
        for part in split_top(name, "::"):
            if "(" in part or "{" in part:
                break
            names.append(part)
        else:
            names = names[:-1]
    names = [n.split("<")[0] for n in names]
    if not names or names[0] not in PROJECT_NAMESPACES:
        return None
    return names


# Declared by Q_OBJECT and hidden by Qt itself: only moc's code calls it.
QT_HIDDEN = {"qt_static_metacall"}


def defined_in_header(cursor):
    """Inline, defaulted or deleted: nothing to link to."""
    if cursor.get_definition() is not None:
        return True
    tokens = [t.spelling for t in cursor.get_tokens()]
    return tokens[-2:] in (["=", "default"], ["=", "delete"])


def qualified_name(cursor):
    return cursor.type.spelling


def scoped(cursor):
    """The qualified name of a namespace or a template, from its parents."""
    names = []
    while cursor is not None and cursor.kind != ci.CursorKind.TRANSLATION_UNIT:
        names.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(names))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    include_dir, library, compile_commands = sys.argv[1:]
    include_dir = os.path.realpath(include_dir)

    headers = []
    for folder, _, files in os.walk(include_dir):
        for name in files:
            if name.endswith(".h"):
                headers.append(os.path.relpath(os.path.join(folder, name), include_dir))
    headers.sort()
    if not headers:
        sys.exit("no headers under " + include_dir)

    # The unit stands in a folder of its own, so that no header is found
    # beside it.
    source = "".join('#include <%s>\n' % h for h in headers)
    unit = os.path.join(tempfile.mkdtemp(), "all_headers.cpp")
    index = ci.Index.create()
    tu = index.parse(unit, args=["-x", "c++"] + compile_flags(compile_commands),
                     unsaved_files=[(unit, source)])
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    for d in errors:
        print("error: %s" % d, file=sys.stderr)
    if errors:
        sys.exit("the installed headers do not compile on their own")

    mangled, demangled_list = exported_symbols(library)
    demangled = set(demangled_list)
    missing = []
    unusable = []
    checked = 0
    # Qualified names of the classes (and class templates) and namespaces
    # that the installed headers define.
    installed_classes = set()
    installed_namespaces = set()

    def installed(cursor):
        loc = cursor.location
        return loc.file is not None and os.path.realpath(loc.file.name).startswith(
            include_dir + os.sep)

    def where(cursor):
        loc = cursor.location
        return "%s:%d" % (os.path.relpath(loc.file.name, include_dir), loc.line)

    def undefined_types(cursor):
        """The project's classes, declared but defined in no installed
        header, that a function takes or returns (through pointers and
        references too)."""
        found = []
        types = [cursor.result_type] + [a.type for a in cursor.get_arguments()]
        for t in types:
            while t.kind in (ci.TypeKind.POINTER, ci.TypeKind.LVALUEREFERENCE,
                             ci.TypeKind.RVALUEREFERENCE):
                t = t.get_pointee()
            decl = t.get_canonical().get_declaration()
            if decl.kind not in CLASS_KINDS or decl.get_definition() is not None:
                continue
            name = scoped(decl)
            if name.split("::")[0] in PROJECT_NAMESPACES:
                found.append(name)
        return found

    def check_function(cursor):
        nonlocal checked
        if cursor.kind == ci.CursorKind.FUNCTION_DECL or cursor.access_specifier in (
                ci.AccessSpecifier.PUBLIC, ci.AccessSpecifier.PROTECTED):
            for name in undefined_types(cursor):
                unusable.append("%s: %s takes or returns %s, which no installed header defines" %
                                (where(cursor), cursor.displayname, name))
        if defined_in_header(cursor) or cursor.spelling in QT_HIDDEN:
            return
        if cursor.kind != ci.CursorKind.FUNCTION_DECL and cursor.is_pure_virtual_method():
            return
        checked += 1
        name = cursor.mangled_name
        if (cursor.kind == ci.CursorKind.CONSTRUCTOR and
                cursor.semantic_parent.is_abstract_record()):
            # Only derived classes construct an abstract class, through its
            # base-object constructor; clang emits no complete-object one.
            name = re.sub(r"C1(?=[EI])", "C2", name, count=1)
        if name not in mangled:
            missing.append("%s: %s (%s)" % (where(cursor), cursor.displayname, name))

    def check_variable(cursor):
        nonlocal checked
        if cursor.get_definition() is not None:
            return
        if cursor.linkage != ci.LinkageKind.EXTERNAL:
            return
        checked += 1
        if cursor.mangled_name not in mangled:
            missing.append("%s: %s (%s)" % (where(cursor), cursor.displayname,
                                            cursor.mangled_name))

    def check_class(cursor):
        # A virtual function that the library defines makes the library emit
        # the class's virtual table and type information, and only there.
        installed_classes.add(qualified_name(cursor))
        keyed = any(
            c.kind in FUNCTION_KINDS and c.is_virtual_method() and
            not c.is_pure_virtual_method() and not defined_in_header(c)
            for c in cursor.get_children())
        if keyed:
            for what in ("vtable for ", "typeinfo for "):
                if what + qualified_name(cursor) not in demangled:
                    missing.append("%s: %s%s" % (where(cursor), what, qualified_name(cursor)))

    def walk(cursor):
        for child in cursor.get_children():
            if not installed(child):
                continue
            kind = child.kind
            if kind in SKIPPED_KINDS:
                if kind == ci.CursorKind.CLASS_TEMPLATE:
                    installed_classes.add(scoped(child))
                continue
            if kind == ci.CursorKind.NAMESPACE:
                installed_namespaces.add(scoped(child))
                walk(child)
            elif kind in CLASS_KINDS:
                if child.is_definition():
                    check_class(child)
                    walk(child)
            elif kind in FUNCTION_KINDS:
                check_function(child)
            elif kind == ci.CursorKind.VAR_DECL:
                check_variable(child)
            elif kind == ci.CursorKind.FRIEND_DECL:
                for f in child.get_children():
                    if f.kind in FUNCTION_KINDS:
                        check_function(f)

    walk(tu.cursor)

    # The other way: what the library exports has an installed declaration.
    hidden = {}
    for symbol in demangled_list:
        names = owner_of(symbol)
        if names is None:
            continue
        # Every enclosing scope is an installed namespace or class, the
        # owner itself too: a class nested in an installed one is the
        # library's insides unless an installed header defines it.
        for i in range(1, len(names) + 1):
            scope = "::".join(names[:i])
            if scope not in installed_classes and scope not in installed_namespaces:
                hidden.setdefault(scope, []).append(symbol)
                break
    undeclared = sorted(set(hidden) - set(INTERNAL_CLASSES))
    for scope in undeclared:
        print("exported, but declared in no installed header: %s (%d symbols, as %s)" %
              (scope, len(hidden[scope]), hidden[scope][0]), file=sys.stderr)
    for scope in sorted(set(INTERNAL_CLASSES) - set(hidden)):
        print("listed as internal, but not exported: %s" % scope, file=sys.stderr)

    for m in sorted(set(missing)):
        print("not exported: " + m, file=sys.stderr)
    for u in sorted(set(unusable)):
        print("not usable: " + u, file=sys.stderr)
    print("%d headers, %d declarations that link to the library, %d not exported, "
          "%d not usable; %d exported classes without an installed header" %
          (len(headers), checked, len(set(missing)), len(set(unusable)), len(undeclared)))
    if missing or unusable or undeclared or set(INTERNAL_CLASSES) - set(hidden):
        sys.exit(1)


if __name__ == "__main__":
    main()
