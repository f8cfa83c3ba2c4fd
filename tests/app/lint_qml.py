#!/usr/bin/env python3
"""Runs qmllint over the module's QML files as Qt's app_qmllint target does, one file at a time.

Qt 6.4's qmllint sometimes crashes (a segmentation fault in about one run in four) when it is
given the whole module at once, and never when given one file; each file is still checked
against the whole module's types. A file whose run crashes is tried again, twice at most.
Any warning, or a crash that persists, fails.

    lint_qml.py BUILD_FOLDER

The build folder must be built: the lint reads the module's generated type registrations.
"""
import concurrent.futures
import shlex
import subprocess
import sys


def lint_command(build):
    commands = subprocess.run(["ninja", "-C", build, "-t", "commands", "app_qmllint"],
                              check=True, capture_output=True, text=True).stdout.splitlines()
    # The last command is qmllint itself, behind a "cd <source> &&".
    folder, _, command = commands[-1].partition(" && ")
    return shlex.split(folder)[1], shlex.split(command)


def lint(folder, options, file):
    for _ in range(3):
        run = subprocess.run(options + [file], cwd=folder, capture_output=True, text=True)
        if run.returncode >= 0:
            return run.returncode, run.stdout + run.stderr
    return run.returncode, f"{file}: qmllint crashed three times (signal {-run.returncode})\n"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder, command = lint_command(argv[1])
    files = [argument for argument in command if argument.endswith(".qml")]
    options = [argument for argument in command if not argument.endswith(".qml")]
    failed = False
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        for code, output in pool.map(lambda file: lint(folder, options, file), files):
            if code != 0 or "Warning:" in output:
                failed = True
                sys.stdout.write(output)
    print(f"qmllint: {len(files)} files, {'warnings or failures above' if failed else 'no warnings'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
