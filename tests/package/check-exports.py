#!/usr/bin/python3
"""Checks that the installed headers are exactly what the installed library
offers: every function and variable that an installed header declares without
defining it (so a host's call must link to the library) is exported by the
shared library, and so is the type information of every class whose virtual
functions live in the library (a host class derived from it needs it).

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
    return mangled, set(demangled)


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

    mangled, demangled = exported_symbols(library)
    missing = []
    checked = 0

    def installed(cursor):
        loc = cursor.location
        return loc.file is not None and os.path.realpath(loc.file.name).startswith(
            include_dir + os.sep)

    def where(cursor):
        loc = cursor.location
        return "%s:%d" % (os.path.relpath(loc.file.name, include_dir), loc.line)

    def check_function(cursor):
        nonlocal checked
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
        # the class's virtual table and type information.
        keyed = any(
            c.kind in FUNCTION_KINDS and c.is_virtual_method() and
            not c.is_pure_virtual_method() and not defined_in_header(c)
            for c in cursor.get_children())
        if keyed and "typeinfo for " + qualified_name(cursor) not in demangled:
            missing.append("%s: typeinfo for %s" % (where(cursor), qualified_name(cursor)))

    def walk(cursor):
        for child in cursor.get_children():
            if not installed(child):
                continue
            kind = child.kind
            if kind in SKIPPED_KINDS:
                continue
            if kind == ci.CursorKind.NAMESPACE:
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

    for m in sorted(set(missing)):
        print("not exported: " + m, file=sys.stderr)
    print("%d headers, %d declarations that link to the library, %d not exported" %
          (len(headers), checked, len(set(missing))))
    if missing:
        sys.exit(1)


if __name__ == "__main__":
    main()
