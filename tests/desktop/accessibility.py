#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks a running program's accessibility tree over AT-SPI, as a screen reader does, and checks
that every designed control is there with its role and a useful name.

Usage: accessibility.py PROGRAM [NAME_BOX_TEXT]
PROGRAM is the application's name on the bus (its program file's name). The viewer's other windows
are opened through the accessibility bus itself, by the press action of their toolbar buttons; the
modal favourites dialog by its shortcut, typed with xdotool, since a press that opens a modal dialog
answers only once the dialog is closed. For the converter, NAME_BOX_TEXT is the text its file name
box must hold.
"""
import subprocess
import sys
import time

import pyatspi

# (role, name) of every designed control and of the windows that hold them, window by window; the
# button that opens a window of the viewer comes before its controls.
VIEWER_MAIN = [
    ("frame", "VEKQuote : a11y-quotes.txt"),
    ("push button", "Select Quote File"),
    ("push button", "Random Quote"),
    ("push button", "Back"),
    ("push button", "Show Previous Quote"),
    ("push button", "Show Next Quote"),
    ("push button", "Copy to Clipboard"),
    ("push button", "Find Quote"),
    ("push button", "Set Screen Saver Text"),
    ("push button", "Add Quote To Favourites"),
    ("spin button", "Font Size Changer"),
    ("push button", "Exit"),
    ("push button", "About Vek Quote"),
    ("label", "Exit Countdown"),
    ("label", "Total Quotes 2"),
    ("text", "Quote"),
    ("combo box", "Quote List"),
]
VIEWER_WINDOWS = [
    ("Find Quote", [("dialog", "Search Quotes"), ("text", "Search Text"), ("push button", "Find"),
                    ("push button", "Close"), ("list", "Matching Quotes")]),
    ("About Vek Quote", [("dialog", "About"), ("label", "VEK Quote"), ("label", "Version:"),
                         ("text", "Program Information")]),
    ("ctrl+a", [("dialog", "VEKQuote - Add Quote"), ("text", "Quote to Add"),
                                 ("push button", "OK"), ("push button", "Cancel")]),
]
CONVERTER = [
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
]
POPUP = [
    ("frame", "VEK Quote Display"),
    ("label", "The first quote,\nin two lines."),
]

# Roles of things a user reads or works; each must have a name to be told apart.
NAMED_ROLES = {"push button", "toggle button", "text", "list", "list item", "combo box", "spin button",
               "label", "menu item", "menu", "check box", "radio button", "status bar", "frame",
               "dialog", "window", "page tab", "slider"}

failures = []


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


def wait_for(app, expected, seconds=20):
    """The nodes of the application once every expected control is there (or the time is up)."""
    deadline = time.time() + seconds
    while True:
        nodes = list(walk(app))[1:]
        found = {(n.getRoleName(), n.name.strip()) for n in nodes}
        missing = [pair for pair in expected if pair not in found]
        if not missing or time.time() > deadline:
            failures.extend(f"missing {role!r} named {name!r}" for role, name in missing)
            return nodes
        time.sleep(0.25)


def node(nodes, role, name):
    return next((n for n in nodes if n.getRoleName() == role and n.name.strip() == name), None)


def press(nodes, name):
    button = node(nodes, "push button", name)
    if button is None:
        failures.append(f"no button {name!r} to press")
        return
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        failures.append(f"button {name!r} has no press action: {names}")
        return
    actions.doAction(names.index("Press"))


def check_names(nodes):
    failures.extend(f"a {n.getRoleName()!r} without a name (in {n.parent.name!r})"
                    for n in nodes if n.getRoleName() in NAMED_ROLES and not n.name.strip())


def main():
    program = sys.argv[1]
    app = find_application(program)
    if program == "vekquote":
        nodes = wait_for(app, VIEWER_MAIN)
        spin = node(nodes, "spin button", "Font Size Changer")
        if spin is not None:
            actions = spin.queryAction()
            if actions.nActions != 2:
                failures.append(f"the spin button offers {actions.nActions} actions, not larger and smaller text")
        for opener, controls in VIEWER_WINDOWS:
            if opener.startswith("ctrl+"):
                subprocess.run(["xdotool", "search", "--name", "^" + VIEWER_MAIN[0][1] + "$",
                                "windowfocus", "--sync", "key", opener], check=True, timeout=20)
            else:
                press(nodes, opener)
            wait_for(app, controls)
        nodes = list(walk(app))[1:]
        expected = VIEWER_MAIN + [pair for _, controls in VIEWER_WINDOWS for pair in controls]
    elif program == "VEKQuoteCvt":
        nodes = wait_for(app, CONVERTER)
        expected = CONVERTER
        box = node(nodes, "text", "File to convert")
        text = box.queryText().getText(0, -1) if box else None
        if text != sys.argv[2]:
            failures.append(f"the file name box holds {text!r}, not {sys.argv[2]!r}")
    else:
        nodes = wait_for(app, POPUP)
        expected = POPUP
    check_names(nodes)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print("The tree as a screen reader sees it:")
        for n in walk(app):
            print(f"  {n.getRoleName()!r} {n.name!r} ({n.description!r})")
        sys.exit(1)
    print(f"{program}: {len(expected)} designed controls and windows, each named, over AT-SPI")


if __name__ == "__main__":
    main()
