#!/usr/bin/env python3
"""Checks that the manual pages and the bash completions name what each program's --help lists.

    usage_docs_test.py MAN_DIR COMPLETION_DIR PROGRAM...
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"--[a-z][a-z0-9-]*")
# fpcli's command lines: two blanks, the command, then its first operand or option.
FPCLI_COMMAND = re.compile(r"^  ([a-z][a-z-]+) (?=[-\[(A-Z]|send )", re.M)


def usage(program: str) -> str:
    done = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"{program} --help exited with {done.returncode}: {done.stderr}")
    return done.stdout + done.stderr


def man_sections(path: str, names: tuple) -> str:
    """The text of the named sections, roff escapes and fonts taken out."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    text = re.sub(r"\\f[BIRP]", "", source.replace("\\-", "-").replace("\\&", ""))
    parts = re.split(r"^\.SH +", text, flags=re.M)
    return "\n".join(p for p in parts if p.split("\n", 1)[0].strip('"') in names)


def options_in(text: str) -> set:
    return set(OPTION.findall(text))


def fpcli_blocks(help_text: str) -> dict:
    """Each command of fpcli's usage with the options of its lines."""
    blocks, current = {}, None
    for line in help_text.splitlines():
        match = FPCLI_COMMAND.match(line + "\n")
        if match:
            current = match.group(1)
            blocks.setdefault(current, set())
        elif not line.startswith("   "):
            current = None
        if current:
            blocks[current] |= options_in(line)
    return blocks


def completion_lists(path: str) -> dict:
    """fpcli's completion: `cmd) options='...'` per command and the command list."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lists = {m.group(1): set(m.group(2).split())
             for m in re.finditer(r"^\s*([a-z-]+)\) options='([^']*)'", text, re.M)}
    lists[""] = set(re.search(r"local commands='([^']*)'", text).group(1).split())
    return lists


def main(man_dir: str, completion_dir: str, programs: list) -> int:
    failures = []
    for program in programs:
        name = os.path.basename(program)
        text = usage(program)
        page = os.path.join(man_dir, name + ".1")
        documented = man_sections(page, ("SYNOPSIS", "OPTIONS"))
        for option in sorted(options_in(text) - options_in(documented)):
            failures.append(f"{page}: {name} --help lists {option}, SYNOPSIS and OPTIONS do not")
        if name == "fpcli":
            blocks = fpcli_blocks(text)
            synopsis = man_sections(page, ("SYNOPSIS",))
            completion = completion_lists(os.path.join(completion_dir, "fpcli"))
            for command, options in blocks.items():
                if not re.search(r"fpcli " + re.escape(command) + r"\b", synopsis):
                    failures.append(f"{page}: the command {command} is not in SYNOPSIS")
                if command not in completion[""]:
                    failures.append(f"bash completion of fpcli: no command {command}")
                for option in sorted(options - completion.get(command, set())):
                    failures.append(f"bash completion of fpcli {command}: no {option}")
        elif name == "fpsim":
            with open(os.path.join(completion_dir, "fpsim"), encoding="utf-8") as f:
                offered = options_in(f.read())
            for option in sorted(options_in(text) - offered):
                failures.append(f"bash completion of fpsim: no {option}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
