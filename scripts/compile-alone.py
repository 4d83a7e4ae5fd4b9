#!/usr/bin/env python3
"""Checks that every file a build compiles in batches (unity) also compiles
on its own: that it includes what it uses and leans on no helper, macro or
using-declaration of a file before it in its batch.

    compile-alone.py BUILD_FOLDER [-j JOBS]

Reads BUILD_FOLDER/compile_commands.json (configure with
-DCMAKE_EXPORT_COMPILE_COMMANDS=ON) and runs each batch's own command, with
its target's flags and include paths, with -fsyntax-only over each file of
the batch alone, JOBS at a time. The first file of a batch has nothing before
it, so the batch compiles it alone already; files outside batches are
compiled alone by the build itself. Exits 1 and shows the compiler's
messages when a file fails.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import time

BATCH_FILE = re.compile(r'[/\\]Unity[/\\]unity_\d+_cxx\.cxx$')
BATCH_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# Options of the batch's command that name its own input or outputs.
DROPPED_WITH_VALUE = {'-o', '-MT', '-MF', '-MQ', '-c'}
DROPPED = {'-MD', '-MMD'}


def alone_command(batch_command, source):
    kept = []
    skip = False
    for word in shlex.split(batch_command):
        if skip:
            skip = False
        elif word in DROPPED_WITH_VALUE:
            skip = True
        elif word not in DROPPED and not BATCH_FILE.search(word):
            kept.append(word)
    return kept + ['-fsyntax-only', source]


def checks(build):
    with open(os.path.join(build, 'compile_commands.json')) as f:
        entries = json.load(f)
    found = []
    for entry in entries:
        if not BATCH_FILE.search(entry['file']):
            continue
        command = entry.get('command') or ' '.join(shlex.quote(a) for a in entry['arguments'])
        with open(entry['file']) as f:
            for source in BATCH_INCLUDE.findall(f.read())[1:]:
                found.append((source, entry['directory'], alone_command(command, source)))
    return found


def run(check):
    source, directory, command = check
    done = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return source, done.returncode, done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build')
    parser.add_argument('-j', '--jobs', type=int, default=os.cpu_count())
    args = parser.parse_args()
    todo = checks(args.build)
    started = time.monotonic()
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for source, code, output in pool.map(run, todo):
            if code != 0:
                failed += 1
                sys.stdout.write('compile-alone: %s does not compile alone:\n%s\n' % (source, output))
    print('compile-alone: %d of %d files checked compile alone (%.0f s)'
          % (len(todo) - failed, len(todo), time.monotonic() - started))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
