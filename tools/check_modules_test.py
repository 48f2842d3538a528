#!/usr/bin/env python3
"""The module check on small graphs of its own: what it lets through and what
it refuses, with the message that names the fault."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_modules.py')


def run_check(root, modules, files):
    """Writes files (path -> text) below root and the graph of modules
    (name -> (sources, links)); returns the check's exit code and output."""
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as out:
            out.write(text)
    graph = os.path.join(root, 'modules.txt')
    with open(graph, 'w', encoding='utf-8') as out:
        for name, (sources, links) in modules.items():
            out.write('module %s\n' % name)
            for source in sources:
                out.write('source %s\n' % os.path.join(root, source))
            for link in links:
                out.write('link %s\n' % link)
    done = subprocess.run([sys.executable, CHECK, graph], capture_output=True, text=True)
    return done.returncode, done.stdout


FILES = {
    'low/Low.h': '#pragma once\n',
    'low/Low.cpp': '#include "Low.h"\n',
    'mid/Mid.h': '#include "Low.h"\n',
    'mid/Mid.cpp': '#include "Mid.h"\n#include <vector>\n',
    'top/Top.cpp': '#include "Mid.h"\n#include "Low.h"\n',
}


def graph(low_links=(), mid_links=('low',), top_links=('mid',)):
    return {
        'low': (['low/Low.h', 'low/Low.cpp'], list(low_links)),
        'mid': (['mid/Mid.h', 'mid/Mid.cpp'], list(mid_links)),
        'top': (['top/Top.cpp'], list(top_links)),
    }


class ModuleCheckTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # (what, modules, extra files, passes, words the output holds)
            ('headers reached through the links', graph(), {}, True,
             ['3 modules, no cycle']),
            ('a link given as $<LINK_ONLY:...>', graph(top_links=['$<LINK_ONLY:mid>']), {},
             True, ['no cycle']),
            ('links to what is not a module', graph(mid_links=['low', 'Qt5::Core']), {}, True,
             ['no cycle']),
            ('links that come round again', graph(low_links=['top']), {}, False,
             ['cycle', 'low -> top -> mid -> low']),
            ('a header of a module not linked', graph(top_links=[]), {}, False,
             ['top:', 'includes Mid.h of mid', 'includes Low.h of low']),
            ('a header in angle brackets',
             graph(), {'low/Low.cpp': '#include "Low.h"\n#include <Mid.h>\n'}, False,
             ['low:', 'includes Mid.h of mid']),
        ]
        for what, modules, extra, passes, words in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                code, output = run_check(root, modules, dict(FILES, **extra))
                self.assertEqual(code == 0, passes, output)
                for word in words:
                    self.assertIn(word, output)


if __name__ == '__main__':
    unittest.main()
