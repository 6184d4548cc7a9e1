#!/usr/bin/env python3
"""Every include of a library under src/ follows a dependency that library declares itself in its
fh_add_library call (DEPS), never one reached only through another library. A library's tests may
also use what its TEST_DEPS declare, and the test helpers under tests/.

    includes.py SOURCE_DIR
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
src, tests = root / "src", root / "tests"

# Headers from outside the tree, by the target that provides them.
EXTERNAL = [
    (re.compile(r"SDL_mixer\.h$"), {"SDL2_mixer::SDL2_mixer"}),
    (re.compile(r"SDL[_.]"), {"SDL2::SDL2"}),
    (re.compile(r"imgui"), {"fh_imgui"}),
    (re.compile(r"stb_"), {"fh_stb", "fh_imgui"}),
    (re.compile(r"pugixml"), {"pugixml::pugixml"}),
    (re.compile(r"unicode/"), {"ICU::uc", "ICU::i18n"}),
    (re.compile(r"box2d/"), {"box2d::box2d"}),
]

libs = {}  # name -> (dir, deps, test deps)
for cm in src.rglob("CMakeLists.txt"):
    text = re.sub(r"#[^\n]*", "", cm.read_text())
    for m in re.finditer(r"fh_add_library\(([^)]*)\)", text):
        words = m.group(1).split()
        name, folder = words[0], words[1]
        groups, key = {"DEPS": [], "TEST_DEPS": [], "EXCLUDE": []}, None
        for w in words[2:]:
            if w in groups:
                key = w
            elif key:
                groups[key].append(w)
        libs[name] = (folder, set(groups["DEPS"]), set(groups["TEST_DEPS"]))

def owner(path):
    """The library whose folder holds `path` (relative to src/), the deepest folder first."""
    best = None
    for name, (folder, _, _) in libs.items():
        if (path + "/").startswith(folder + "/") and (best is None or len(folder) > len(libs[best][0])):
            best = name
    return best

include = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)
faults = []
for name, (folder, deps, test_deps) in sorted(libs.items()):
    for kind, base, allowed in (("", src, deps | {name}), ("test ", tests, deps | test_deps | {name})):
        for f in sorted((base / folder).rglob("*")):
            if f.suffix not in (".h", ".cpp") or owner(str(f.relative_to(base).parent)) != name:
                continue
            for inc in include.findall(f.read_text(errors="replace")):
                if (src / inc).exists():
                    needs = {owner(str(pathlib.PurePath(inc).parent))}
                elif (tests / inc).exists() or (f.parent / inc).exists() or (root / inc).exists():
                    continue  # test helpers, or a file next to this one
                else:
                    needs = next((t for r, t in EXTERNAL if r.search(inc)), None)
                    if needs is None:
                        continue  # the standard library, GoogleTest, Google Benchmark
                if not needs & allowed:
                    faults.append(f"{f.relative_to(root)}: {inc} needs {' or '.join(sorted(needs))}, "
                                  f"which {name} does not declare for its {kind}code")

for line in faults:
    print(line)
print(f"{len(libs)} libraries: {'every include follows a declared dependency' if not faults else f'{len(faults)} includes do not'}")
sys.exit(1 if faults else 0)
