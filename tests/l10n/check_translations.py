#!/usr/bin/env python3
"""Checks the Translation files assets/l10n/<code>.json against the texts the code passes to tr.

    check_translations.py <source folder>

The texts are English source texts, found in the program's QML and C++: the files of the
program's folders (import, shell, core, compare, results, cli, host) that git tracks or would
track, or, outside a git checkout, every file of those folders but build folders. Tests,
benchmarks, fuzz targets and whatever else lies in the checkout are not read:

  - a string literal that is the first argument of a call named tr: I18n.tr("Back"),
    FrameLanguage.tr("Update"), tr("Later", values);
  - a string literal passed to translatable() (shell/translatable.h): a text made in one place
    and translated in another, such as the descriptor's tagline or a metric's label;
  - a comment line "// tr-key: "...": a key that tr reaches only through its number rule,
    such as "Up {n}%" for a text "Up 20.0%";
  - a counted text: the literal first argument of trPlural("{rows} rows", count, values) or of
    translatablePlural() (shell/screen_texts.h).

Every file of a supported language other than English must map each text to a non-empty
translation carrying the same "{placeholders}", and must carry no text that the code no longer
uses. A counted text maps to an object of its plural forms, one under each CLDR category that
the language's rule yields (the category lists of shell/plural_rules.cpp), no more and no less:
"{rows} rows": {"one": "{rows} Zeile", "other": "{rows} Zeilen"}. Each form carries the text's
placeholders; the forms "zero", "one" and "two" may leave some out ("one row", "two rows" in
words), and none may add any. A text glued from pieces inside a tr call fails as well: it could never be looked up.
Every failure is printed with the file and the text; the exit status is 1 when there is one.
"""

import json
import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

SOURCE_SUFFIXES = {".qml", ".js", ".cpp", ".h"}
# The folders below the source folder that hold the program's own sources.
PROGRAM_FOLDERS = ("import", "shell", "core", "compare", "results", "cli", "host")
MARKING_CALLS = {"tr", "translatable"}
PLURAL_MARKING_CALLS = {"trPlural", "translatablePlural"}
# The forms of a counted text that may spell the count out in words.
SINGLE_COUNT_CATEGORIES = {"zero", "one", "two"}
KEY_COMMENT = re.compile(r'^//\s*tr-key:\s*"((?:[^"\\]|\\.)*)"\s*$')
PLACEHOLDER = re.compile(r"\{[^{}]*\}")
LANGUAGE_ENTRY = re.compile(r'\{\s*"([a-z]{2})"\s*,')
PLURAL_RULE_ENTRY = re.compile(r'\{\s*"([a-z]{2})"\s*,\s*\w+\s*,\s*"([a-z ]+)"\s*\}')


@dataclass
class Token:
    kind: str  # "string", "word" or "mark"
    value: str
    line: int


@dataclass
class Scan:
    texts: dict  # text -> "path:line" of its first use
    problems: list
    plurals: set = None  # the texts that are counted texts

    def __post_init__(self):
        if self.plurals is None:
            self.plurals = set()


def unescape(body, cpp):
    """The value of a string literal's body. C++ \\x escapes are bytes of UTF-8 text."""
    out = bytearray()
    simple = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'", "?": "?", "`": "`"}
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 == len(body):
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e == "x":
            digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
            if not cpp:
                digits = digits[:2]
            value = int(digits, 16)
            out += bytes([value]) if cpp else chr(value).encode("utf-8")
            i += 2 + len(digits)
        elif e == "u" and body[i + 2:i + 3] == "{":
            end = body.index("}", i)
            out += chr(int(body[i + 3:end], 16)).encode("utf-8")
            i = end + 1
        elif e in "uU":
            size = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + size], 16)).encode("utf-8")
            i += 2 + size
        elif e == "\n":  # a JavaScript line continuation
            i += 2
        else:
            out += simple.get(e, e).encode("utf-8")
            i += 2
    return out.decode("utf-8", errors="replace")  # byte strings, "\xFF\xFE", are no texts


def tokenize(source, cpp):
    """The string literals, words and marks of a C++ or QML source, and its comments."""
    tokens, comments = [], []
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            comments.append(Token("comment", source[i:end], line))
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
        elif cpp and c == '"' and tokens and tokens[-1].kind == "word" and tokens[-1].value.endswith("R") \
                and source[i - 1] == "R":
            delimiter = source[i + 1:source.index("(", i)]
            end = source.index(")" + delimiter + '"', i)
            tokens[-1] = Token("string", source[i + 2 + len(delimiter):end], line)
            line += source.count("\n", i, end)
            i = end + len(delimiter) + 2
        elif c in "\"'" or (c == "`" and not cpp):
            if cpp and c == "'" and i > 0 and source[i - 1].isalnum():
                i += 1  # a digit separator, 1'000
                continue
            j = i + 1
            while j < n and source[j] != c and (source[j] != "\n" or c == "`"):
                j += 2 if source[j] == "\\" else 1
            body = source[i + 1:j]
            tokens.append(Token("string", unescape(body, cpp), line))
            line += body.count("\n")
            i = j + 1
        elif c.isalnum() or c == "_":
            j = i
            while j < n and (source[j].isalnum() or source[j] == "_"):
                j += 1
            tokens.append(Token("word", source[i:j], line))
            i = j
        else:
            tokens.append(Token("mark", c, line))
            i += 1
    return tokens, comments


def add_text(scan, text, where):
    scan.texts.setdefault(text, where)


def scan_source(scan, path, name):
    try:
        source = path.read_text(encoding="utf-8")
    except (UnicodeDecodeError, OSError) as error:
        scan.problems.append(f"{name}: cannot be read ({error})")
        return
    tokens, comments = tokenize(source, cpp=path.suffix in {".cpp", ".h"})
    for k, token in enumerate(tokens[:-2]):
        if token.kind != "word" or token.value not in MARKING_CALLS | PLURAL_MARKING_CALLS \
                or tokens[k + 1].value != "(":
            continue
        end = k + 2
        pieces = []
        while end < len(tokens) and tokens[end].kind == "string":
            pieces.append(tokens[end].value)
            end += 1
        if not pieces:
            continue  # a text held elsewhere, or the function's own declaration
        text = "".join(pieces)
        where = f"{name}:{token.line}"
        if end < len(tokens) and tokens[end].value not in {",", ")"}:
            scan.problems.append(f'{where}: the text passed to {token.value} is built from pieces, '
                                 f'so no translation can be found for it: {json.dumps(text, ensure_ascii=False)}')
            continue
        add_text(scan, text, where)
        if token.value in PLURAL_MARKING_CALLS:
            scan.plurals.add(text)
    for comment in comments:
        marked = KEY_COMMENT.match(comment.value)
        if marked:
            add_text(scan, unescape(marked.group(1), cpp=True), f"{name}:{comment.line}")


def git_sources(root):
    """The files of the program's folders that git tracks, or would track (new, not ignored),
    relative to `root`; None when `root` is not the top of a git checkout or git is missing."""
    def git(*arguments):
        return subprocess.run(["git", "-C", str(root), *arguments], capture_output=True, check=True).stdout
    try:
        top = git("rev-parse", "--show-toplevel").decode("utf-8").strip()
        if Path(top).resolve() != root.resolve():
            return None
        listed = git("ls-files", "-z", "--cached", "--others", "--exclude-standard", "--", *PROGRAM_FOLDERS)
    except (OSError, subprocess.CalledProcessError):
        return None
    return {Path(name) for name in listed.decode("utf-8").split("\0") if name}


def walked_sources(root):
    """Every file of the program's folders, build folders (those holding a CMakeCache.txt) and
    hidden folders left out."""
    found = []
    stack = [root / name for name in PROGRAM_FOLDERS if (root / name).is_dir()]
    while stack:
        folder = stack.pop()
        for entry in folder.iterdir():
            if entry.is_dir():
                if not entry.name.startswith(".") and not (entry / "CMakeCache.txt").exists():
                    stack.append(entry)
            else:
                found.append(entry.relative_to(root))
    return found


def program_sources(root):
    """The program's source files below `root`, in a stable order."""
    names = git_sources(root)
    if names is None:
        names = walked_sources(root)
    # A tracked file deleted from the working tree is listed by git until the deletion is staged.
    return sorted(root / name for name in names if name.suffix in SOURCE_SUFFIXES and (root / name).is_file())


def extract_texts(root):
    scan = Scan(texts={}, problems=[])
    for path in program_sources(root):
        scan_source(scan, path, path.relative_to(root).as_posix())
    return scan


def translated_languages(root):
    """The codes of the supported languages, English (the first, the source) left out."""
    source = (root / "shell" / "languages.cpp").read_text(encoding="utf-8")
    return LANGUAGE_ENTRY.findall(source)[1:]


def plural_categories(root):
    """The plural categories of each language code, as shell/plural_rules.cpp lists them."""
    path = root / "shell" / "plural_rules.cpp"
    if not path.exists():
        return {}
    return {code: names.split() for code, names in PLURAL_RULE_ENTRY.findall(path.read_text(encoding="utf-8"))}


def refuse_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise ValueError(f"the text {json.dumps(key, ensure_ascii=False)} is given twice")
        seen[key] = value
    return seen


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


def placeholder_problems(name, text, translation, may_drop=False):
    wanted, given = set(PLACEHOLDER.findall(text)), set(PLACEHOLDER.findall(translation))
    problems = []
    if not may_drop:
        for placeholder in sorted(wanted - given):
            problems.append(f"{name}: the translation of {quoted(text)} drops {placeholder}")
    for placeholder in sorted(given - wanted):
        problems.append(f"{name}: the translation of {quoted(text)} adds {placeholder}")
    return problems


def plural_problems(name, text, forms, categories):
    """The problems of a counted text's forms against the language's categories."""
    if not isinstance(forms, dict):
        return [f"{name}: {quoted(text)} is a counted text: its translation must be an object of plural forms "
                f"({', '.join(categories)})"]
    problems = []
    for category in categories:
        if category not in forms:
            problems.append(f"{name}: the translation of {quoted(text)} lacks the plural form \"{category}\"")
    for category, form in forms.items():
        if category not in categories:
            problems.append(f"{name}: the translation of {quoted(text)} has the plural form \"{category}\", "
                            f"which the language does not use (it uses {', '.join(categories)})")
        elif not isinstance(form, str) or not form:
            problems.append(f"{name}: the plural form \"{category}\" of {quoted(text)} is empty or not a text")
        else:
            problems += placeholder_problems(f"{name} ({category})", text, form,
                                             may_drop=category in SINGLE_COUNT_CATEGORIES)
    return problems


def check_file(path, name, texts, plurals=frozenset(), categories=("other",)):
    """The problems of one Translation file."""
    try:
        table = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=refuse_duplicates)
    except FileNotFoundError:
        return [f"{name}: missing"]
    except (UnicodeDecodeError, ValueError) as error:
        return [f"{name}: not a valid UTF-8 JSON file: {error}"]
    if not isinstance(table, dict):
        return [f"{name}: the top level is not an object"]
    problems = []
    for text, where in texts.items():
        if text not in table:
            problems.append(f"{name}: lacks {quoted(text)} (used at {where})")
    for text, translation in table.items():
        if text not in texts:
            problems.append(f"{name}: carries {quoted(text)}, which the code no longer passes to tr")
        elif text in plurals:
            problems += plural_problems(name, text, translation, categories)
        elif not isinstance(translation, str) or not translation:
            problems.append(f"{name}: has no translation for {quoted(text)} (an empty or non-text value)")
        else:
            problems += placeholder_problems(name, text, translation)
    return problems


def check(root):
    scan = extract_texts(root)
    problems = list(scan.problems)
    codes = translated_languages(root)
    rules = plural_categories(root)
    folder = root / "assets" / "l10n"
    for code in codes:
        if scan.plurals and code not in rules:
            problems.append(f"shell/plural_rules.cpp: no plural categories for the language {code}")
        problems += check_file(folder / f"{code}.json", f"assets/l10n/{code}.json", scan.texts, scan.plurals,
                               rules.get(code, ["other"]))
    if folder.is_dir():
        for path in sorted(folder.iterdir()):
            if path.suffix == ".json" and path.stem not in codes:
                problems.append(f"assets/l10n/{path.name}: no supported language other than English has this code")
    return scan, codes, problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    scan, codes, problems = check(Path(argv[1]))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in the Translation files", file=sys.stderr)
        return 1
    print(f"{len(scan.texts)} texts ({len(scan.plurals)} of them counted) translated in each of {len(codes)} "
          f"languages: {' '.join(codes)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
