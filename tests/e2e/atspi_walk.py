#!/usr/bin/python3
# Walks one window of the running program over the AT-SPI bus, as a screen
# reader sees it, and prints what a reader could not announce: a control
# without a name, a combo box named by the item it shows rather than by its
# label, a figure of Statistics not spoken as its number with its heading,
# a name that should be there and is not. Exit status 1 when anything is
# wrong, 2 when the window is not on the bus.
#
# Usage: atspi_walk.py WINDOW_TITLE [--figures N] [--named NAME]...
import sys
import time

import pyatspi

NAMED_ROLES = {"combo box", "text", "list", "push button", "check box", "radio button", "spin button",
               "table", "toggle button", "password text", "menu item", "page tab"}


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or not app.name or "quillbook" not in app.name.lower():
            continue
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None:
                yield w


def find_window(title):
    # A loaded machine may take a while to tell the bus of a new window.
    for _ in range(300):
        for w in windows():
            if w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    return None


def labels_of(node):
    found = []
    for rel in node.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            found += [rel.getTarget(i).name for i in range(rel.getNTargets())]
    return found


def plain(label):
    label = label.replace("&&", "\x01").replace("&", "").replace("\x01", "&").strip()
    return label[:-1].strip() if label.endswith(":") else label


def walk(node, out):
    out.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out)
    return out


def main():
    title = sys.argv[1]
    figures = 0
    named = []
    args = sys.argv[2:]
    while args:
        if args[0] == "--figures":
            figures = int(args[1])
        elif args[0] == "--named":
            named.append(args[1])
        args = args[2:]
    window = find_window(title)
    if window is None:
        print(f"{title}: not on the accessibility bus")
        return 2
    faults = []
    spoken = 0
    names = set()
    for node in walk(window, []):
        role, name = node.getRoleName(), node.name or ""
        names.add(name)
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        if role in NAMED_ROLES and showing and not name.strip():
            faults.append(f"a {role} without a name")
        if role == "combo box" and showing:
            labels = labels_of(node)
            if len(name) < 3 or name.strip().isdigit():
                faults.append(f"a combo box named \"{name}\", by its item instead of its label")
            elif labels and plain(labels[0]) != name:
                faults.append(f"a combo box named \"{name}\", labelled \"{labels[0]}\"")
        if role == "label" and name[:1].isdigit():
            labels = labels_of(node)
            if labels and labels[0].endswith(":"):
                spoken += 1
    if spoken < figures:
        faults.append(f"{spoken} figures spoken with their headings, {figures} shown")
    for n in named:
        if n not in names:
            faults.append(f"nothing is named \"{n}\"")
    for f in faults:
        print(f"{title}: {f}")
    return 1 if faults else 0


sys.exit(main())
