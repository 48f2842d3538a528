#!/usr/bin/env python3
"""Checks the modules' dependency graph written at configure time.

Fails when the modules' links form a cycle, or when a module's source
includes (#include "..." or <...>) a header that another module owns (lists
among its sources) and that module is not among the ones it links, directly or
through them. Headers no module owns (Qt's, the system's, the tests') are not
looked at.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]', re.MULTILINE)
# What a module's sources may hold for others to include.
HEADERS = ('.h', '.table')
LINK_ONLY = re.compile(r'^\$<LINK_ONLY:(.*)>$')


def read_graph(path):
    modules = {}
    current = None
    with open(path, encoding='utf-8') as graph:
        for line in graph:
            kind, _, value = line.rstrip('\n').partition(' ')
            if kind == 'module':
                current = modules.setdefault(value, {'sources': [], 'links': []})
            elif kind == 'source':
                current['sources'].append(os.path.normpath(value))
            elif kind == 'link':
                match = LINK_ONLY.match(value)
                current['links'].append(match.group(1) if match else value)
    for module in modules.values():
        module['links'] = [link for link in module['links'] if link in modules]
    return modules


def find_cycle(modules):
    """A list of modules that link round to the first, or None."""
    state = {}
    path = []

    def visit(name):
        state[name] = 'open'
        path.append(name)
        for link in modules[name]['links']:
            if state.get(link) == 'open':
                return path[path.index(link):] + [link]
            if link not in state:
                cycle = visit(link)
                if cycle:
                    return cycle
        state[name] = 'done'
        path.pop()
        return None

    for name in sorted(modules):
        if name not in state:
            cycle = visit(name)
            if cycle:
                return cycle
    return None


def reachable(modules, name):
    seen = {name}
    todo = [name]
    while todo:
        for link in modules[todo.pop()]['links']:
            if link not in seen:
                seen.add(link)
                todo.append(link)
    return seen


def header_owners(modules):
    owners = {}
    for name, module in modules.items():
        for source in module['sources']:
            if source.endswith(HEADERS):
                owners.setdefault(source, set()).add(name)
    return owners


def resolve(include, quoted, including_file, owners):
    """The owned headers an include can name: for "...", next to the including
    file first; else every owned header whose path ends with it."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including_file), include))
        if os.path.exists(beside):
            return [beside] if beside in owners else []
    suffix = os.sep + os.path.normpath(include)
    return [header for header in owners if header.endswith(suffix)]


def stray_includes(modules):
    owners = header_owners(modules)
    found = []
    for name in sorted(modules):
        allowed = reachable(modules, name)
        for source in modules[name]['sources']:
            if not source.endswith(('.cpp',) + HEADERS) or not os.path.exists(source):
                continue
            with open(source, encoding='utf-8', errors='replace') as text:
                includes = INCLUDE.findall(text.read())
            for quote, include in includes:
                for header in resolve(include, quote == '"', source, owners):
                    if not owners[header] & allowed:
                        found.append('%s: %s includes %s of %s, which it does not link'
                                     % (name, source, include, ', '.join(sorted(owners[header]))))
    return found


def main(argv):
    if len(argv) != 2:
        print('usage: check_modules.py MODULES_FILE', file=sys.stderr)
        return 2
    modules = read_graph(argv[1])
    problems = []
    cycle = find_cycle(modules)
    if cycle:
        problems.append('the modules link in a cycle: ' + ' -> '.join(cycle))
    problems.extend(stray_includes(modules))
    for problem in problems:
        print(problem)
    if not problems:
        print('%d modules, no cycle, every included header belongs to a linked module'
              % len(modules))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
