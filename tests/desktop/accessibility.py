#!/usr/bin/python3
"""Walks a running program's accessibility tree over AT-SPI, as a screen reader does, and checks
that every designed control is there with its role and a useful name.

Usage: accessibility.py PROGRAM [NAME_BOX_TEXT]
PROGRAM is the application's name on the bus (its program file's name); for the converter,
NAME_BOX_TEXT is the text its file name box must hold.
"""
import sys
import time

import pyatspi

# (role, name) of every designed control, and of the windows that hold them.
EXPECTED = {
    "VEKQuoteCvt": [
        ("frame", "VEKQuote File Converter"),
        ("text", "File to convert"),
        ("push button", "Select File To Convert"),
        ("list", "Layout of the file"),
        ("list item", "New Line (Each Quote is one line long)"),
        ("list item", "Single Blank Line ( A Blank Line between each Quote)"),
        ("list item", "%% (A Line Containing %% Other Double Blanks to be removed)"),
        ("push button", "GO"),
        ("push button", "Quit"),
        ("label", "Original File Will be Renamed to .bak"),
        ("status bar", "Status"),
    ],
}

# Roles of things a user reads or works; each must have a name to be told apart.
NAMED_ROLES = {"push button", "toggle button", "text", "list", "list item", "combo box", "spin button",
               "label", "menu item", "menu", "check box", "radio button", "status bar", "frame",
               "dialog", "window", "page tab", "slider", "scroll bar"}


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.25)
    sys.exit(f"FAIL: {name} never appeared on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def main():
    program = sys.argv[1]
    app = find_application(program)
    expected = EXPECTED[program]
    # The windows fill in as they are laid out: wait until every designed control is there.
    deadline = time.time() + 20
    while True:
        nodes = list(walk(app))[1:]
        found = {(n.getRoleName(), n.name.strip()) for n in nodes}
        missing = [pair for pair in expected if pair not in found]
        if not missing or time.time() > deadline:
            break
        time.sleep(0.5)
    failures = [f"missing {role!r} named {name!r}" for role, name in missing]
    failures += [f"a {n.getRoleName()!r} without a name (in {n.parent.name!r})"
                 for n in nodes if n.getRoleName() in NAMED_ROLES and not n.name.strip()]
    if len(sys.argv) > 2:
        boxes = [n for n in nodes if n.getRoleName() == "text" and n.name == "File to convert"]
        text = boxes[0].queryText().getText(0, -1) if boxes else None
        if text != sys.argv[2]:
            failures.append(f"the file name box holds {text!r}, not {sys.argv[2]!r}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print("The tree as a screen reader sees it:")
        for node in walk(app):
            print(f"  {node.getRoleName()!r} {node.name!r} ({node.description!r})")
        sys.exit(1)
    print(f"{program}: {len(expected)} designed controls, each named, over AT-SPI")


if __name__ == "__main__":
    main()
