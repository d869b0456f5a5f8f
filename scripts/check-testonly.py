#!/usr/bin/env python3
"""Fails on routines that only tests or benchmarks call.

Lists the routines (free functions and methods) declared or defined in a header of the program (every
source outside tests/ and bench/) that no source of the program calls, while a test or a benchmark does.
A benchmark is not the program: a routine only it runs measures nothing the office ever waits for.

Such a routine is kept on purpose only when a comment says so with the words "tests alone" and why: on its
declaration's lines, or in the comment just above it (a comment above a group of declarations with no blank
line between them covers the group; one just above a class covers its members, for a test double). Every other one fails the check: the program never runs it, so a test
of it proves nothing about the program; delete it, or move its test onto the routine the program uses.

Names are matched as words, so two routines of one name (overloads, overrides, members of two classes)
count as one: a call of any of them keeps all alive. The check may miss a dead routine; it should never
accuse one the program reaches, whether by a call, a pointer (&Class::Slot, a callback stored in a
std::function), a SLOT() string or an override called through its base.

Usage, from anywhere in the tree:  python3 scripts/check-testonly.py [--marked]
  --marked  also lists the routines marked "tests alone", to review them.
Exit status: 0 when nothing is found, 1 otherwise.
"""
import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTSIDE_PROGRAM = ('tests/', 'bench/')
MARK = 'tests alone'


def sources():
    """The C++ sources of the tree, relative to its root: the tracked ones, or every one outside build/."""
    try:
        out = subprocess.run(['git', '-C', ROOT, 'ls-files', '-z', '--', '*.cpp', '*.h'],
                             capture_output=True, text=True, check=True).stdout
        return [f for f in out.split('\0') if f and os.path.isfile(os.path.join(ROOT, f))]
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, subfolders, names in os.walk(ROOT):
            subfolders[:] = [d for d in subfolders if not d.startswith(('.', 'build'))]
            found += [os.path.relpath(os.path.join(folder, n), ROOT) for n in names if n.endswith(('.cpp', '.h'))]
        return found


def read(path):
    with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
        return f.read()


# Comments blanked out (their newlines kept, so that line numbers hold); string literals stay, since a
# SLOT("Name()") or a command looked up by its name is a use.
COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def without_comments(text):
    def blank(m):
        s = m.group(0)
        return s if s[0] in '"\'' else re.sub(r'[^\n]', ' ', s)
    return COMMENT_OR_LITERAL.sub(blank, text)


# What may open a statement without being a return type.
NOT_A_TYPE = {'return', 'else', 'throw', 'case', 'default', 'new', 'delete', 'emit', 'Q_EMIT', 'goto', 'do',
              'co_return', 'co_await', 'co_yield', 'using', 'typedef', 'namespace', 'operator', 'sizeof',
              'decltype', 'static_assert', 'template'}
NOT_A_NAME = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'alignof', 'decltype', 'operator',
              'static_assert', 'noexcept', 'throw', 'defined', 'Q_OBJECT'}
SPECIFIERS = {'static', 'inline', 'virtual', 'constexpr', 'consteval', 'explicit', 'friend', 'extern', 'const',
              'typename', 'struct', 'class', 'enum', 'unsigned', 'signed'}
ACCESS = re.compile(r'\b(?:public|private|protected)(?:\s+(?:slots|Q_SLOTS))?\s*:(?!:)|\b(?:signals|Q_SIGNALS)\s*:(?!:)'
                    r'|\b(?:Q_INVOKABLE|Q_OBJECT|Q_GADGET)\b')
# A routine's head: return type, (qualified) name, parameters, what may follow them; then ';' or '{'.
HEAD = re.compile(r'(?:template\s*<[^;{}]*?>\s*)?(?:\[\[\w+\]\]\s*)?(?P<type>[\w:<>,*&\s]*?[\w>])(?:\s*[*&]+\s*|\s+|(?<=>))'
                  r'(?P<name>(?:\w+::)*~?[A-Za-z_]\w*)\s*\((?P<params>[^;{}]*)\)\s*'
                  r'(?P<tail>(?:const|noexcept|override|final|&|&&|\s)*(?:->\s*[\w:<>,*&\s]+?)?)\s*'
                  r'(?P<init>=\s*(?:0|default|delete))?\s*$', re.S)


def heads(code):
    """(name, line, ends with ';', text, tail, offset) for each routine head of a source."""
    found = []
    start = 0
    for m in re.finditer(r'[;{}]', code):
        chunk = code[start:m.start()]
        head_start = start
        start = m.end()
        if '(' not in chunk:
            continue
        # an access label or a preprocessor line may open the chunk: keep what follows the last of them
        cut = 0
        for a in ACCESS.finditer(chunk):
            cut = a.end()
        for p in re.finditer(r'^[ \t]*#[^\n]*$', chunk, re.M):
            if p.start() >= cut:
                cut = p.end()
        stmt = chunk[cut:]
        stripped = stmt.lstrip()
        h = HEAD.fullmatch(stripped)
        if not h:
            continue
        words = re.findall(r'\w+', h.group('type'))
        if not words or any(w in NOT_A_TYPE for w in words) or 'operator' in stripped.split('(')[0]:
            continue
        if all(w in SPECIFIERS for w in re.findall(r'\w+', h.group('type'))):
            continue  # a constructor or a destructor
        kind, params = h.group('type'), h.group('params')
        if kind.count('<') != kind.count('>') or params.count('(') != params.count(')'):
            continue  # an expression: a comparison, or a call closing a condition
        name = h.group('name').split('::')[-1]
        if name in NOT_A_NAME or name.startswith('~') or '"' in h.group('params'):
            continue
        line = code.count('\n', 0, head_start + cut + (len(stmt) - len(stripped))) + 1
        found.append((name, line, m.group(0) == ';', stripped, h.group('tail') + (h.group('init') or ''),
                      head_start + cut))
    return found


def marked(raw_lines, first, last):
    """Whether a "tests alone" comment covers the declaration on lines first..last (1-based)."""
    if any(MARK in l.lower() for l in raw_lines[first - 1:last]):
        return True
    i = first - 2
    while i >= 0:
        s = raw_lines[i].strip()
        if not s:
            return False
        if s.startswith(('//', '/*', '*')) or s.endswith('*/'):
            if MARK in s.lower():
                return True
        elif s.endswith((':', '{', '}')) and not s.endswith(('::',)):
            return False  # an access label or a scope: the comment above belongs to something else
        i -= 1
    return False


def marked_classes(code, raw_lines):
    """The spans of the classes a "tests alone" comment covers whole (a test double, a fixture)."""
    spans = []
    for m in re.finditer(r'^[ \t]*(?:class|struct)\s+\w+[^;{}()]*\{', code, re.M):
        line = code.count('\n', 0, m.start()) + 1
        if not marked(raw_lines, line, line):
            continue
        depth, i = 0, m.end() - 1
        while i < len(code):
            depth += {'{': 1, '}': -1}.get(code[i], 0)
            if depth == 0:
                break
            i += 1
        spans.append((m.start(), i))
    return spans


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0],
                                     epilog=__doc__.split('\n\n', 1)[1], formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--marked', action='store_true', help='also list the routines marked "tests alone"')
    args = parser.parse_args()

    word = re.compile(r'\b[A-Za-z_]\w*\b')
    program_words, outside_words, first_outside = {}, {}, {}
    own_heads, candidates, marked_names = {}, {}, set()
    for path in sorted(sources()):
        raw = read(path)
        code = without_comments(raw)
        outside = path.startswith(OUTSIDE_PROGRAM)
        counts = outside_words if outside else program_words
        for w in word.findall(code):
            counts[w] = counts.get(w, 0) + 1
            if outside:
                first_outside.setdefault(w, path)
        if outside:
            continue
        raw_lines = raw.splitlines()
        covered = marked_classes(code, raw_lines) if path.endswith('.h') else []
        for name, line, declaration, text, tail, offset in heads(code):
            own_heads[name] = own_heads.get(name, 0) + 1
            if not path.endswith('.h') or 'override' in tail or re.search(r'\w+Event$', name):
                continue  # Qt calls its event handlers; an override is reached through its base
            if marked(raw_lines, line, line + text.count('\n')) or any(a <= offset <= b for a, b in covered):
                marked_names.add(name)
            candidates.setdefault(name, (path, line))

    found, kept = [], []
    for name, (path, line) in sorted(candidates.items(), key=lambda kv: kv[1]):
        if not outside_words.get(name) or program_words.get(name, 0) > own_heads.get(name, 0):
            continue
        lead = f'{path}:{line}: {name} is called only by {first_outside[name]}'
        (kept if name in marked_names else found).append(lead)
    if args.marked:
        for lead in kept:
            print(lead.replace(' is called only by ', ' (tests alone) is called only by '))
    for lead in found:
        print(lead)
    if found:
        print(f'{len(found)} routine(s) that only tests or benchmarks call, with no "{MARK}" comment saying why.')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
