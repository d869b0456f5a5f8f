#!/usr/bin/env python3
"""Compiles every source alone (syntax only), with the flags of its target, and lists those that fail.

The build compiles sources in unity batches, where a file may use what an earlier file of its batch
included. Adding a file regroups the batches, and such a file then breaks the build elsewhere. Run by
hand after a build: python3 scripts/check-includes.py [build folder] [jobs]
"""
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'build')
jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()


def alone(entry):
    """The batch's command, cut to check one of its sources: no output, no dependency file, no ccache."""
    args = shlex.split(entry['command'])
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ('-o', '-MF', '-MT', '-MQ'):
            skip = True
        elif arg in ('-c', entry['file']) or arg.startswith('-MD') or arg.endswith('ccache'):
            continue
        else:
            kept.append(arg)
    return kept + ['-fsyntax-only']


work = []
for entry in json.load(open(os.path.join(build, 'compile_commands.json'))):
    if re.search(r'unity_\d+_cxx\.cxx$', entry['file']):
        sources = re.findall(r'#include "([^"]+\.cpp)"', open(entry['file']).read())
        if len(sources) > 1:
            work += [(entry['directory'], alone(entry) + [source]) for source in sources]


def check(item):
    folder, command = item
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    return command[-1], result.returncode, result.stderr


failures = 0
with ThreadPoolExecutor(jobs) as pool:
    for source, code, errors in pool.map(check, work):
        if code != 0:
            failures += 1
            print(source)
            print(''.join(line + '\n' for line in errors.splitlines() if 'error:' in line), end='')
print(f'{len(work)} sources checked alone, {failures} fail.')
sys.exit(1 if failures else 0)
