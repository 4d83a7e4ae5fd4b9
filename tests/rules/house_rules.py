#!/usr/bin/env python3
"""The house rules of docs/architecture.md that a machine can check, over src/:

  layers   An include never climbs a floor: core/ never includes app/; no two
           subsystem folders of a layer include each other, directly or round
           a loop; in app/ a folder includes only folders on lower floors
           (APP_FLOORS).
  files    Only the file layer (FILE_LAYER) calls the system's functions that
           open, read, write, flush, lock, truncate, rename or remove a file or
           make a folder. What legitimately goes around it (listings,
           existence checks, canonical paths, volumes, the files libraries
           open themselves) is allowed only in the files AROUND_FILE_LAYER
           lists for that kind.
  records  League's and RecordFile's record writers are called only by the
           store (STORE) and through the write batch (a LeagueEdit), never
           directly elsewhere.

Usage: house_rules.py [project folder]     (default: the folder above tests/)
       house_rules.py --self-test          plants each kind of violation in a
                                           small tree and checks it is caught
Exits 1 and prints one line per finding when a rule is broken, or when an
allowlist entry is no longer needed (so the lists stay the true list).

The scan works on the text with comments and string literals blanked out; it
knows no types, so the record rule follows the names a file declares with the
types League, LeagueEdit and RecordFile (see records_findings).
"""

import os
import re
import sys
import tempfile

# ---------------------------------------------------------------------------
# The allowlists: the one place to look. Paths are relative to the project
# folder and leave out the extension, so an entry covers the .h and the .cpp.
# ---------------------------------------------------------------------------

# The floors of src/app/: a folder includes only folders on a lower floor.
APP_FLOORS = {
    'mainwindow': 3,
    'team': 2, 'admin': 2,
    'lines': 1, 'player': 1, 'stats': 1, 'boxscore': 1,
    'common': 0,
}

# The one file that makes the system's file calls.
FILE_LAYER = 'src/core/common/FileIo'

# What goes around the file layer, by kind, and the only files that may.
# None of it changes a file but the last kind, whose files the library opens
# and writes itself.
AROUND_FILE_LAYER = {
    # Folder listings: QDir::entryList/entryInfoList, QFileSystemModel, the
    # file dialogs.
    'listing': [
        'src/core/common/LeagueDir',          # finds a league file in any letter case
        'src/core/common/LeagueLeftovers',    # the temporary files a kill leaves
        'src/core/admin/BackupFiles',
        'src/core/admin/LeagueZip',
        'src/core/admin/ZipRestore',
        'src/core/boxscore/SavePlan',
        'src/app/admin/frmBackup',
        'src/app/admin/DriveDirLists',
        'src/app/common/QtDialogs',
        'src/app/common/FileDialogColumns',
        'src/app/common/ProgramFileDialog',   # the program's own file dialog
    ],
    # Existence and type checks: QFileInfo's exists/isDir/isFile/isReadable,
    # std::filesystem's is_regular_file/file_size.
    'exists': [
        'src/core/common/LeagueDir',
        'src/core/common/LeagueLeftovers',
        'src/core/admin/NewFolder',
        'src/core/admin/LeagueZip',
        'src/core/admin/DraftList',
        'src/core/admin/ZipRestore',
        'src/core/boxscore/SavePlan',
        'src/core/boxscore/SavedText',        # a link leading out of the folder
        'src/app/admin/frmBackup',
        'src/app/admin/frmTradeLog',
        'src/app/admin/DriveDirLists',
        'src/app/boxscore/frmSave',
        'src/app/common/QtDialogs',
        'src/app/common/SaveTargetGuard',     # a save dialog's "already exists" question
        'src/app/common/ProgramFileDialog',   # Enter on a typed folder's name
    ],
    # Canonical paths: QFileInfo::canonicalFilePath, weakly_canonical.
    'canonical': [
        'src/core/admin/ZipRestore',
        'src/core/boxscore/SavePlan',
        'src/core/boxscore/SavedText',
        'src/core/stats/ExportTarget',
    ],
    # Volumes and their free space: QStorageInfo.
    'volumes': [
        'src/app/admin/DriveDirLists',
        'src/app/admin/frmNewSeason',
    ],
    # Files a library opens and writes itself: the zip archives (libzip),
    # the workbook (libxlsxwriter), the PDF files (QPrinter), the settings
    # store (QSettings).
    'library': [
        'src/core/admin/LeagueZip',
        'src/core/admin/ZipRestore',          # restored entries go through FileHandle
        'src/core/stats/GridFiles',
        'src/core/common/Settings',
        'src/app/common/PrintJobs',
        'src/app/common/QtPrinter',
    ],
}

# The store: the files that implement the league's files, the write batch and
# the whole-file sets, and so call the record writers themselves.
STORE = [
    'src/core/common/League',
    'src/core/common/LeagueEdit',
    'src/core/common/RecordFile',
    'src/core/common/ChangeJournal',
    'src/core/common/WholeFiles',
    'src/core/common/FileSetReplace',
    # The game file's rebuild writes the temporary file its change made
    # (LeagueEdit::makeTemporary) and then hands to it (adoptStaged).
    'src/core/boxscore/GameMaintenance',
]

# ---- to be routed through the batch ----
# Callers that still write one record directly. Each is to go through the
# write batch (editLeague / editFiles); remove its line once it does.
TO_BE_ROUTED_THROUGH_THE_BATCH = [
]
# ---- end of the section to be routed through the batch ----

# ---------------------------------------------------------------------------
# What each rule looks for.
# ---------------------------------------------------------------------------

NOT_A_MEMBER = r'(?<![\w.>:])'  # a free call: no object, class or namespace in front
SYSTEM_FILE_CALLS = [
    # POSIX and C calls named from the global namespace.
    NOT_A_MEMBER + r'::\s*(open|openat|creat|read|write|pread|pwrite|close|rename|renameat|remove|unlink|unlinkat'
    r'|mkdir|rmdir|truncate|ftruncate|fsync|fdatasync|flock|syncfs|sync|statvfs|fstatvfs|link|symlink|chmod'
    r'|fchmod|lseek|stat|fstat|lstat|opendir|fopen)\s*\(',
    # The same, unqualified, where the name is the system's alone.
    NOT_A_MEMBER + r'(pread|pwrite|preadv|pwritev|fsync|fdatasync|flock|lockf|ftruncate|syncfs|statvfs|fstatvfs'
    r'|unlink|unlinkat|rmdir|mkdir|mkdirat|renameat2?|openat|creat|fopen|freopen|fdopen|tmpfile|mkstemps?'
    r'|mkostemps?|fchmod|fallocate|posix_fallocate|copy_file_range|sendfile|opendir|fdopendir)\s*\(',
    NOT_A_MEMBER + r'std\s*::\s*(fopen|freopen|tmpfile|rename)\s*\(',
    r'\bO_(RDONLY|WRONLY|RDWR|CREAT|TRUNC|APPEND|EXCL|DIRECTORY|NOFOLLOW|CLOEXEC|SYNC|DSYNC)\b',
    # Streams and Qt's file objects (QFile's path conversions are no file call).
    r'\b(basic_)?[io]?fstream\b|\b(basic_)?filebuf\b',
    r'\bQFile\b(?!\s*::\s*(encodeName|decodeName)\b)',
    r'\b(QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile)\b',
    # Folders and files changed through QDir or std::filesystem.
    r'(\.|->)\s*(mkdir|mkpath|rmdir|rmpath|removeRecursively)\s*\(',
    r'\bQDir\s*\([^;]*?\)\s*\.\s*(remove|rename)\s*\(',
    r'\b(filesystem|fs)\s*::\s*(remove|remove_all|rename|copy|copy_file|copy_symlink|create_directory'
    r'|create_directories|create_directory_symlink|create_symlink|create_hard_link|resize_file|permissions)\s*\(',
    NOT_A_MEMBER + r'(remove_all|copy_file|create_directories|create_directory|create_hard_link|create_symlink'
    r'|resize_file)\s*\(',
]
SYSTEM_FILE_HEADERS = r'<(fcntl\.h|unistd\.h|sys/file\.h|sys/statvfs\.h|sys/vfs\.h|dirent\.h|fstream)>'

AROUND_PATTERNS = {
    'listing': r'\b(entryList|entryInfoList)\s*\(|\bQFileSystemModel\b|\bQDirIterator\b|\bQFileDialog\b'
               r'|\b(recursive_)?directory_iterator\b',
    'exists': r'\b(QFileInfo|QDir)\s*::\s*exists\s*\(|(\.|->)\s*(exists|isDir|isFile|isReadable|isWritable'
              r'|isExecutable|isSymLink|isSymbolicLink)\s*\(|\b(filesystem|fs)\s*::\s*(exists|is_regular_file'
              r'|is_directory|is_symlink|file_size|status|symlink_status|last_write_time|equivalent)\s*\(',
    'canonical': r'\b(canonicalFilePath|canonicalPath|weakly_canonical|realpath)\s*\('
                 r'|\b(filesystem|fs)\s*::\s*canonical\s*\(',
    'volumes': r'\bQStorageInfo\b',
    'library': r'\b(zip_open|zip_source_file|workbook_new|setOutputFileName)\s*\(|\bPdfFormat\b|\bQSettings\b',
}

LEAGUE_WRITERS = ('writeTeam', 'writePlayer', 'writeIndex', 'writeLeague', 'writePlayerHeader', 'setPassword',
                  'setNumPlayers', 'setNumTeams')
RECORD_FILE_WRITERS = ('write', 'writeRange', 'writeRecords', 'writeBytes', 'truncate', 'truncateBytes')

# ---------------------------------------------------------------------------

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


# Comments, raw and plain string literals, character literals (a quote after
# a digit is a digit separator) and preprocessor lines with their
# continuations.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|\bR"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
                      r"|(?<!\w)'(?:\\.|[^'\\\n])*'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.S | re.M)


def blank_comments_and_strings(text):
    """The text with what is not code blanked out, line breaks kept so that
    line numbers hold."""
    return NOT_CODE.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


class Source:
    def __init__(self, root, rel):
        self.rel = rel                          # src/core/common/League.cpp
        self.stem = os.path.splitext(rel)[0]    # src/core/common/League
        with open(os.path.join(root, rel), encoding='utf-8', errors='replace') as f:
            self.text = f.read()
        self.code = blank_comments_and_strings(self.text)
        self.includes = INCLUDE.findall(self.text)
        parts = rel.split('/')
        self.layer = parts[1] if len(parts) > 2 else None                       # core, app
        self.folder = parts[2] if len(parts) > 3 else None                      # common, team, ...

    def line_of(self, pos):
        return self.code.count('\n', 0, pos) + 1


def sources(root):
    found = []
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, 'src')):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(('.h', '.cpp')):
                found.append(Source(root, os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')))
    return found


def included_file(root, src, kind, name):
    """The project file an include reads, searched as the compiler does: the
    including file's folder (quoted includes), then src/app (for app files)
    and src/core."""
    folders = [os.path.dirname(src.rel)] if kind == '"' else []
    if src.layer == 'app':
        folders.append('src/app')
    folders.append('src/core')
    for folder in folders:
        candidate = os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/')
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def layers_findings(root, files):
    findings = []
    edges = {}  # (layer, from folder) -> {to folder: first include seen}
    for src in files:
        if src.layer not in ('core', 'app') or src.folder is None:
            continue
        for kind, name in src.includes:
            target = included_file(root, src, kind, name)
            if target is None:
                continue
            parts = target.split('/')
            if len(parts) < 4 or parts[0] != 'src':
                continue
            layer, folder = parts[1], parts[2]
            where = '%s: #include "%s"' % (src.rel, name)
            if src.layer == 'core' and layer == 'app':
                findings.append('%s: core includes app/' % where)
                continue
            if layer != src.layer or folder == src.folder:
                continue
            edges.setdefault((layer, src.folder), {}).setdefault(folder, where)
            if layer == 'app':
                low, high = APP_FLOORS.get(folder), APP_FLOORS.get(src.folder)
                if low is None or high is None:
                    findings.append('%s: app/%s/ has no floor in APP_FLOORS' % (where, folder if low is None
                                                                                    else src.folder))
                elif low >= high:
                    findings.append('%s: app/%s/ (floor %d) includes app/%s/ (floor %d), not below it'
                                    % (where, src.folder, high, folder, low))
    # Loops between the folders of a layer: a folder reached again from itself.
    for layer in ('core', 'app'):
        graph = {f: set(t) for (l, f), t in edges.items() if l == layer}
        reported = set()
        for start in sorted(graph):
            path = [start]
            stack = [(start, iter(sorted(graph.get(start, ()))))]
            while stack:
                children = stack[-1][1]
                child = next(children, None)
                if child is None:
                    stack.pop()
                    path.pop()
                elif child == start:
                    loop = frozenset(path)
                    if loop not in reported:
                        reported.add(loop)
                        steps = [edges[(layer, a)][b] for a, b in zip(path, path[1:] + [start])]
                        findings.append('%s/ folders include each other round a loop %s: %s'
                                        % (layer, ' -> '.join(path + [start]), '; '.join(steps)))
                elif child not in path and child in graph:
                    path.append(child)
                    stack.append((child, iter(sorted(graph[child]))))
    return findings


def files_findings(files, used):
    findings = []
    system = [re.compile(p) for p in SYSTEM_FILE_CALLS]
    around = {kind: re.compile(p) for kind, p in AROUND_PATTERNS.items()}
    for src in files:
        if src.stem == FILE_LAYER:
            continue
        for kind, name in src.includes:
            if kind == '<' and re.fullmatch(SYSTEM_FILE_HEADERS, '<%s>' % name):
                findings.append('%s: includes <%s>: the system\'s file calls belong in %s.cpp'
                                % (src.rel, name, FILE_LAYER))
        for pattern in system:
            for m in pattern.finditer(src.code):
                findings.append('%s:%d: %s: the system\'s file calls belong in %s.cpp'
                                % (src.rel, src.line_of(m.start()), m.group(0).strip(), FILE_LAYER))
        for kind, pattern in around.items():
            for m in pattern.finditer(src.code):
                if src.stem in AROUND_FILE_LAYER[kind]:
                    used.add(('files', kind, src.stem))
                else:
                    findings.append('%s:%d: %s goes around the file layer (%s), and the file is not in '
                                    'AROUND_FILE_LAYER[%r]' % (src.rel, src.line_of(m.start()), m.group(0).strip(),
                                                               kind, kind))
    return findings


def typed_names(code, type_name):
    """Names a file declares with the type: variables, parameters, members
    (T x, T& x, T* x, const T& x, std::array<T, N> x) and functions that
    return T& (T& name())."""
    t = re.escape(type_name)
    names = set(re.findall(r'\b%s\b\s*(?:[&*]\s*)?(?:const\s+)?(\w+)\s*[;,)=({\[:]' % t, code))
    names |= set(re.findall(r'<\s*%s\b[^<>;]*>\s*[&*]?\s*(\w+)' % t, code))
    return names - {'const', 'operator'}


RECEIVER = r'(\w+)\s*(?:\(\s*\)|\[[^\]]*\])?\s*(?:\.|->)\s*'


def records_findings(files, used):
    by_stem = {}
    for src in files:
        by_stem.setdefault(src.stem, []).append(src)
    # The functions of any header that hand out a RecordFile to write to
    # (RecordFile& teamFile(), ...). A League's writers are caught by their
    # names alone: only the batch's are allowed.
    headers = ''.join(s.code for s in files if s.rel.endswith('.h'))
    file_getters = set(re.findall(r'(?<!const )\bRecordFile\s*&\s*(\w+)\s*\(', headers))
    findings = []
    for src in files:
        if src.stem in STORE:
            continue
        # A file sees the names its own header declares too (members).
        code = ''.join(s.code for s in by_stem[src.stem])
        batch = typed_names(code, 'LeagueEdit')
        record_files = typed_names(code, 'RecordFile') | file_getters
        found = []
        for m in re.finditer(RECEIVER + r'(%s)\s*\(' % '|'.join(LEAGUE_WRITERS), src.code):
            if m.group(1) not in batch:
                found.append((m, 'League::%s outside the write batch' % m.group(2)))
        for m in re.finditer(RECEIVER + r'(%s)\s*\(' % '|'.join(RECORD_FILE_WRITERS), src.code):
            if m.group(1) in record_files and m.group(1) not in batch:
                found.append((m, 'RecordFile::%s outside the write batch' % m.group(2)))
        if not found:
            continue
        if src.stem in TO_BE_ROUTED_THROUGH_THE_BATCH:
            used.add(('records', None, src.stem))
            continue
        for m, what in found:
            findings.append('%s:%d: %s: %s (write through a LeagueEdit: editLeague / editFiles)'
                            % (src.rel, src.line_of(m.start()), m.group(0).strip(), what))
    return findings


def stale_entries(used):
    stale = []
    for kind, stems in AROUND_FILE_LAYER.items():
        stale += ['AROUND_FILE_LAYER[%r] lists %s, which no longer goes around the file layer that way: '
                  'remove it' % (kind, s) for s in stems if ('files', kind, s) not in used]
    stale += ['TO_BE_ROUTED_THROUGH_THE_BATCH lists %s, which no longer writes a record directly: remove it' % s
              for s in TO_BE_ROUTED_THROUGH_THE_BATCH if ('records', None, s) not in used]
    return stale


def check(root, report_stale=True):
    files = sources(root)
    used = set()
    findings = layers_findings(root, files) + files_findings(files, used) + records_findings(files, used)
    if report_stale:
        findings += stale_entries(used)
    return findings


# ---------------------------------------------------------------------------
# Self-test: each case plants one file in a small tree of otherwise clean
# files and names a piece of the finding it must cause (None: no finding).
# ---------------------------------------------------------------------------

CLEAN_TREE = {
    'src/core/common/Thing.h': '#pragma once\nnamespace vkr { int thing(); }\n',
    'src/core/team/Team.h': '#pragma once\n#include "common/Thing.h"\n',
    'src/app/common/Window.h': '#pragma once\n#include "common/Thing.h"\n',
    'src/app/lines/Lines.cpp': '#include "common/Window.h"\n',
    'src/app/team/Editor.cpp': '#include "lines/Lines.h"\n',
    'src/app/lines/Lines.h': '#pragma once\n',
    'src/app/mainwindow/Main.cpp': '#include "team/Editor.h"\n#include "admin/Tools.h"\n',
    'src/app/team/Editor.h': '#pragma once\n',
    'src/app/admin/Tools.h': '#pragma once\n',
}

SELF_TEST_CASES = [
    # (what, file planted, its text, piece of the expected finding)
    ('a clean tree', 'src/core/team/Other.cpp', 'int x = 1;\n', None),
    ('core includes app', 'src/core/team/Bad.cpp', '#include "../../app/lines/Lines.h"\n', 'core includes app/'),
    ('app/common includes another app folder', 'src/app/common/Bad.cpp', '#include "lines/Lines.h"\n',
     'app/common/ (floor 0) includes app/lines/ (floor 1)'),
    ('app folder includes one on its own floor', 'src/app/team/Bad.cpp', '#include "admin/Tools.h"\n',
     'app/team/ (floor 2) includes app/admin/ (floor 2)'),
    ('app folder includes one above it', 'src/app/lines/Bad.cpp', '#include "team/Editor.h"\n',
     'app/lines/ (floor 1) includes app/team/ (floor 2)'),
    ('core folders round a loop', 'src/core/common/Bad.cpp', '#include "team/Team.h"\n',
     'core/ folders include each other round a loop common -> team -> common'),
    ('::open outside the file layer', 'src/core/stats/Bad.cpp', 'int f() { return ::open(p, 0); }\n', '::open('),
    ('std::ofstream outside the file layer', 'src/app/stats/Bad.cpp', 'void f() { std::ofstream out(p); }\n',
     'ofstream'),
    ('fsync outside the file layer', 'src/core/admin/Bad.cpp', 'void f(int fd) { fsync(fd); }\n', 'fsync('),
    ('a QFile opened outside the file layer', 'src/app/admin/Bad.cpp', 'void f() { QFile out(p); }\n', 'QFile'),
    ('std::filesystem::rename outside the file layer', 'src/core/team/Bad.cpp',
     'void f() { std::filesystem::rename(a, b); }\n', 'filesystem::rename('),
    ('a system file header', 'src/core/team/Bad.cpp', '#include <fcntl.h>\n', 'includes <fcntl.h>'),
    ('the file layer itself', 'src/core/common/FileIo.cpp', 'int f() { return ::open(p, O_RDONLY); }\n', None),
    ('a listing in a file not listed', 'src/core/team/Bad.cpp', 'auto l = QDir(d).entryList();\n',
     "AROUND_FILE_LAYER['listing']"),
    ('a listed file doing another kind', 'src/core/common/LeagueDir.cpp', 'auto z = zip_open(a, 0, &e);\n',
     "AROUND_FILE_LAYER['library']"),
    ('a call named like a system one but a member', 'src/core/team/Ok.cpp',
     'void f() { log.write(x); file.open(p); o.read(s); Foo::fsync(); QFile::encodeName(q); }\n', None),
    ('a system call in a comment or a string', 'src/core/team/Ok.cpp',
     '// ::open(p) and std::ofstream\nconst char* s = "fsync(fd)";\n', None),
    ('a league writer outside the batch', 'src/app/team/Bad.cpp',
     'void f() { session_.league().writePlayer(1, p); }\n', 'League::writePlayer outside the write batch'),
    ('a league writer through the batch\'s league()', 'src/core/team/Bad.cpp',
     'void f(LeagueEdit& edit) { edit.league().setNumTeams(3); }\n', 'League::setNumTeams outside the write batch'),
    ('a record file written directly', 'src/core/stats/Bad.cpp',
     'void f(RecordFile& file) { file.writeRange(1, bytes); }\n', 'RecordFile::writeRange outside the write batch'),
    ('a record file of the league written directly', 'src/core/stats/Bad.cpp',
     'void f(League& l) { l.scheduleFile().truncate(0); }\n', 'RecordFile::truncate outside the write batch'),
    ('writers through the batch', 'src/core/team/Ok.cpp',
     'void f(League& l) { editLeague(l, [&](LeagueEdit& edit) { edit.writeTeam(1, t); '
     'edit.write(l.teamFile(), 1, t); }); }\n', None),
    ('the store writes', 'src/core/common/League.cpp', 'void League::f() { teams_.write(n, r); }\n', None),
]


def write_tree(root, tree):
    for path, content in tree.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w') as f:
            f.write(content)


def self_test():
    failures = []
    stub_store = {s + '.h': '#pragma once\n' for s in STORE}
    stub_store['src/core/common/League.h'] = ('#pragma once\nclass League {\n  RecordFile& teamFile();\n'
                                              '  RecordFile& scheduleFile();\n  RecordFile teams_;\n};\n')
    for what, rel, text, expected in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as root:
            tree = dict(CLEAN_TREE)
            tree.update(stub_store)
            tree[rel] = text
            write_tree(root, tree)
            findings = check(root, report_stale=False)
        if expected is None and findings:
            failures.append('%s: expected no finding, got:\n    %s' % (what, '\n    '.join(findings)))
        elif expected is not None and not any(expected in f for f in findings):
            failures.append('%s: expected a finding with "%s", got:\n    %s'
                            % (what, expected, '\n    '.join(findings) or '(none)'))
    # An allowlist entry whose file no longer needs it is a finding too.
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, CLEAN_TREE)
        stale = check(root)
    entry = AROUND_FILE_LAYER['listing'][0]
    if not any("AROUND_FILE_LAYER['listing'] lists %s" % entry in f for f in stale):
        failures.append('an allowlist entry no longer needed: expected a finding for %s, got:\n    %s'
                        % (entry, '\n    '.join(stale) or '(none)'))
    for f in failures:
        print('self-test: ' + f)
    cases = len(SELF_TEST_CASES) + 1
    print('self-test: %d of %d cases as expected' % (cases - len(failures), cases))
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    findings = check(os.path.abspath(root))
    for f in findings:
        print(f)
    if findings:
        print('%d house-rule finding(s); the rules and their allowlists are in %s'
              % (len(findings), os.path.abspath(__file__)))
        return 1
    print('house rules kept')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
