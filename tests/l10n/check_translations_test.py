#!/usr/bin/env python3
"""The translation check on a small source folder: what it takes as texts, and each fault of a
Translation file that it must name."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_translations  # noqa: E402

SOURCES = {
    "shell/languages.cpp": '{"en", "English", false},\n{"de", "Deutsch", false},\n',
    "core/qml/Card.qml": (
        '// Comments are no calls: I18n.tr("In a comment")\n'
        'Label { text: I18n.tr("Back"); Accessible.name: FrameLanguage.tr(\'It\\\'s step {n}\', { n: 1 }) }\n'
        'Label { text: I18n.tr(card.title) }\n'
        'Label { text: I18n.tr("Line one.\\nSay \\"Sample\\".") }\n'),
    "compare/tool.cpp": (
        'std::string tr(const std::string& text);\n'
        'tool.description = translatable(\n    "Two "\n    "pieces");\n'
        'const char* arrow = " \\xE2\\x86\\x92 ";\n'
        '/* tr("In a block comment") */\n'
        '// tr-key: "Up {n}%"\n'
        '//     // tr-key: "An example inside a comment"\n'),
    "shell/plural_rules.cpp": '{"en", oneForOne, "one other"},\n{"de", oneForOne, "one other"},\n',
    "results/qml/Count.qml": 'Label { text: I18n.trPlural("{n} rows", count, { n: count }) }\n',
    "results/texts.h": 'constexpr CountedText kMore{translatablePlural("{count} more"), "{count} more", "count"};\n',
    "tests/probe.qml": 'Label { text: I18n.tr("Only a test") }\n',
    "build-x/CMakeCache.txt": "",
    "build-x/qml/Card.qml": 'Label { text: I18n.tr("A built copy") }\n',
    "core/build/CMakeCache.txt": "",
    "core/build/qml/Card.qml": 'Label { text: I18n.tr("A built copy inside a layer") }\n',
    "deps/src/library.cpp": 'const char* text = tr("Another project\'s text");\n',
}

TEXTS = ["Back", "It's step {n}", 'Line one.\nSay "Sample".', "Two pieces", "Up {n}%"]
PLURALS = {"{n} rows": {"one": "eine Zeile", "other": "{n} Zeilen"},
           "{count} more": {"one": "{count} weiterer", "other": "{count} weitere"}}
COMPLETE = {**{text: text.upper().replace("{N}", "{n}") for text in TEXTS}, **PLURALS}


class CheckTranslationsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        for name, content in SOURCES.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(content, encoding="utf-8")
        (self.root / "assets/l10n").mkdir(parents=True)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, content):
        (self.root / name).write_text(content, encoding="utf-8")

    def problems(self):
        return check_translations.check(self.root)[2]

    def test_finds_literal_texts_of_tr_translatable_and_key_comments_only(self):
        scan = check_translations.extract_texts(self.root)
        self.assertEqual(sorted(scan.texts), sorted(TEXTS + list(PLURALS)))
        self.assertEqual(scan.plurals, set(PLURALS))
        self.assertEqual(scan.texts["Back"], "core/qml/Card.qml:2")
        self.assertEqual(scan.texts["Up {n}%"], "compare/tool.cpp:7")
        self.assertEqual(scan.problems, [])

    def test_in_a_git_checkout_reads_the_files_git_tracks_or_would_track(self):
        if shutil.which("git") is None:
            self.skipTest("git is not installed")
        def git(*arguments):
            subprocess.run(["git", "-C", str(self.root), *arguments], check=True, capture_output=True)
        git("init", "-q")
        self.write(".gitignore", "/build-x/\n/core/build/\n/core/qml/Ignored.qml\n")
        git("add", "--", ".gitignore", "shell", "compare", "tests", "deps", "core/qml/Card.qml")
        self.write("core/qml/New.qml", 'Label { text: I18n.tr("Not yet added") }\n')
        self.write("core/qml/Ignored.qml", 'Label { text: I18n.tr("Ignored") }\n')
        self.write("core/qml/Gone.qml", 'Label { text: I18n.tr("Deleted") }\n')
        git("add", "--", "core/qml/Gone.qml")
        (self.root / "core/qml/Gone.qml").unlink()
        scan = check_translations.extract_texts(self.root)
        self.assertEqual(sorted(scan.texts), sorted(TEXTS + list(PLURALS) + ["Not yet added"]))
        self.assertEqual(scan.problems, [])

    def test_a_complete_file_passes(self):
        self.write("assets/l10n/de.json", json.dumps(COMPLETE))
        self.assertEqual(self.problems(), [])

    def test_names_each_fault_with_its_file_and_text(self):
        de = "assets/l10n/de.json"
        cases = [
            ("missing text", {k: v for k, v in COMPLETE.items() if k != "Back"},
             f'{de}: lacks "Back" (used at core/qml/Card.qml:2)'),
            ("text no longer used", {**COMPLETE, "Old": "ALT"},
             f'{de}: carries "Old", which the code no longer passes to tr'),
            ("dropped placeholder", {**COMPLETE, "Up {n}%": "HOCH %"},
             f'{de}: the translation of "Up {{n}}%" drops {{n}}'),
            ("added placeholder", {**COMPLETE, "Back": "ZURÜCK {n}"},
             f'{de}: the translation of "Back" adds {{n}}'),
            ("renamed placeholder", {**COMPLETE, "It's step {n}": "SCHRITT {N}"},
             f'{de}: the translation of "It\'s step {{n}}" drops {{n}}',
             f'{de}: the translation of "It\'s step {{n}}" adds {{N}}'),
            ("empty translation", {**COMPLETE, "Back": ""},
             f'{de}: has no translation for "Back" (an empty or non-text value)'),
            ("non-text translation", {**COMPLETE, "Back": {"text": "ZURÜCK"}},
             f'{de}: has no translation for "Back" (an empty or non-text value)'),
            ("counted text as a plain text", {**COMPLETE, "{n} rows": "{n} Zeilen"},
             f'{de}: "{{n}} rows" is a counted text: its translation must be an object of plural forms (one, other)'),
            ("missing plural form", {**COMPLETE, "{n} rows": {"other": "{n} Zeilen"}},
             f'{de}: the translation of "{{n}} rows" lacks the plural form "one"'),
            ("plural form the language does not use", {**COMPLETE, "{n} rows": {**PLURALS["{n} rows"], "few": "x"}},
             f'{de}: the translation of "{{n}} rows" has the plural form "few", which the language does not use '
             f'(it uses one, other)'),
            ("empty plural form", {**COMPLETE, "{n} rows": {"one": "", "other": "{n} Zeilen"}},
             f'{de}: the plural form "one" of "{{n}} rows" is empty or not a text'),
            ("plural form of many counts drops the count", {**COMPLETE, "{n} rows": {"one": "eine", "other": "Zeilen"}},
             f'{de} (other): the translation of "{{n}} rows" drops {{n}}'),
            ("plural form adds a placeholder", {**COMPLETE, "{n} rows": {"one": "{m} Zeile", "other": "{n} Zeilen"}},
             f'{de} (one): the translation of "{{n}} rows" adds {{m}}'),
        ]
        for name, table, *expected in cases:
            with self.subTest(name):
                self.write(de, json.dumps(table, ensure_ascii=False))
                self.assertEqual(self.problems(), expected)

    def test_refuses_broken_missing_and_unknown_files(self):
        self.write("assets/l10n/de.json", '{"Back": "ZURÜCK", "Back": "NOCHMAL"}')
        self.assertEqual(len(self.problems()), 1)
        self.assertIn('assets/l10n/de.json: not a valid UTF-8 JSON file: the text "Back" is given twice',
                      self.problems()[0])
        self.write("assets/l10n/de.json", '["Back"]')
        self.assertEqual(self.problems(), ["assets/l10n/de.json: the top level is not an object"])
        (self.root / "assets/l10n/de.json").unlink()
        self.write("assets/l10n/en.json", "{}")
        self.assertEqual(self.problems(), [
            "assets/l10n/de.json: missing",
            "assets/l10n/en.json: no supported language other than English has this code"])

    def test_each_language_needs_the_forms_of_its_own_rule(self):
        self.write("shell/languages.cpp", '{"en", "English", false},\n{"de", "Deutsch", false},\n'
                                          '{"ru", "Русский", false},\n')
        self.write("shell/plural_rules.cpp", '{"de", oneForOne, "one other"},\n{"ru", russian, "one few many"},\n')
        self.write("assets/l10n/de.json", json.dumps(COMPLETE))
        russian = {**COMPLETE, "{n} rows": {"one": "{n} строка", "few": "{n} строки", "many": "{n} строк"},
                   "{count} more": {"one": "ещё {count}", "few": "ещё {count}", "many": "ещё {count}"}}
        self.write("assets/l10n/ru.json", json.dumps(russian, ensure_ascii=False))
        self.assertEqual(self.problems(), [])
        self.write("assets/l10n/ru.json", json.dumps(COMPLETE))
        self.assertIn('assets/l10n/ru.json: the translation of "{n} rows" lacks the plural form "few"', self.problems())
        self.write("shell/plural_rules.cpp", '{"de", oneForOne, "one other"},\n')
        self.assertIn("shell/plural_rules.cpp: no plural categories for the language ru", self.problems())

    def test_a_text_glued_from_pieces_in_a_tr_call_fails(self):
        self.write("core/qml/Glued.qml", 'Label { text: I18n.tr("Showing " + count) }\n')
        self.write("assets/l10n/de.json", json.dumps(COMPLETE))
        self.assertEqual(self.problems(), [
            'core/qml/Glued.qml:1: the text passed to tr is built from pieces, so no translation can be '
            'found for it: "Showing "'])


if __name__ == "__main__":
    unittest.main()
