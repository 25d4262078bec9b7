#!/usr/bin/env python3
"""Checks a manual page against the program's --help: every option that --help lists is described in the page,
in the section of its command, and the page describes no option or command the program does not have.

    check_manpage.py PROGRAM PAGE [--commands]

With --commands, PROGRAM has commands (brevant-calc): each one listed under "Subcommands:" needs a .SS
section of the page that starts with its name, and its options (from "PROGRAM COMMAND --help") must appear
there. The top level's own options belong to the OPTIONS section."""

import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--?[A-Za-z][\w-]*")


def help_text(program, *args):
    run = subprocess.run([program, *args, "--help"], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{program} {' '.join(args)} --help: exit status {run.returncode}\n{run.stderr}")
    return run.stdout


def listed_options(text):
    """Option names from the first column of the "Options:" lines ("  -h,--help", "  --volume TEXT")."""
    options = set()
    for line in text.splitlines():
        if re.match(r"^  -", line):
            first_column = re.split(r"\s{2,}", line.strip())[0]
            options.update(OPTION.findall(first_column))
    return options


def listed_commands(text):
    commands = []
    section = None
    for line in text.splitlines():
        if re.match(r"^\S.*:$", line):
            section = line
        elif section == "Subcommands:" and re.match(r"^  \S", line):
            commands.append(line.split()[0])
    return commands


def plain(roff):
    """The roff source without its font changes and escapes, enough to find option names in it."""
    text = roff.replace(r"\-", "-").replace(r"\&", "").replace(r"\e", "\\")
    return re.sub(r"\\f[BIRP]", "", text)


def sections(page):
    """(heading, body) for each .SH and .SS of the page, headings in plain text."""
    result = []
    heading, body = "", []
    for line in plain(page).splitlines():
        match = re.match(r'^\.(SH|SS)\s+"?(.*?)"?\s*$', line)
        if match:
            result.append((heading, "\n".join(body)))
            heading, body = match.group(2), []
        else:
            body.append(line)
    result.append((heading, "\n".join(body)))
    return result


def described_options(body):
    """Options the page describes: the tags of its .TP items (the line after .TP)."""
    lines = body.splitlines()
    options = set()
    for i, line in enumerate(lines[:-1]):
        if line.strip() == ".TP":
            options.update(OPTION.findall(lines[i + 1]))
    return options


def check(what, listed, body, faults):
    described = described_options(body)
    mentioned = set(OPTION.findall(body))
    for option in sorted(listed - mentioned):
        faults.append(f"{what}: {option} is in --help but not in the manual page")
    for option in sorted(described - listed):
        faults.append(f"{what}: the manual page describes {option}, which --help does not list")


def main():
    program, page_path = sys.argv[1], sys.argv[2]
    with_commands = "--commands" in sys.argv[3:]
    page = open(page_path, encoding="utf-8").read()
    parts = sections(page)
    faults = []

    top = help_text(program)
    options_section = "\n".join(body for heading, body in parts if heading == "OPTIONS")
    if not options_section:
        faults.append("the manual page has no OPTIONS section")
    check("OPTIONS", listed_options(top), options_section, faults)

    if with_commands:
        commands = listed_commands(top)
        if not commands:
            faults.append("--help lists no commands")
        by_command = {}
        for heading, body in parts:
            words = heading.split()
            if words:
                by_command.setdefault(words[0], []).append(body)
        command_headings = [h.split()[0] for h, _ in parts if h and h.split()[0].islower() and h != "OPTIONS"]
        for name in command_headings:
            if name not in commands:
                faults.append(f"the manual page has a section for '{name}', which is no command of {program}")
        for command in commands:
            if command not in by_command:
                faults.append(f"{command}: no section of the manual page starts with it")
                continue
            # Every command takes -h/--help; the OPTIONS section says so once for all of them.
            own = listed_options(help_text(program, command)) - {"-h", "--help"}
            check(command, own, "\n".join(by_command[command]), faults)

    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
