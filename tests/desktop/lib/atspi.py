#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Showbell's accessibility tree (AT-SPI) for desktop tests.

  atspi.py showing NAME        exit 0 when a showing object has that accessible name
  atspi.py extents NAME        print "x y width height" (screen pixels) of that object
  atspi.py description NAME    print that object's accessible description
  atspi.py click NAME          run the object's default action (press a button)
  atspi.py focus NAME          give that object the keyboard focus
  atspi.py checked NAME        exit 0 when that object (a check box, a list item) is checked
  atspi.py set-text NAME TEXT  replace an editable text's contents
  atspi.py text NAME           print the text of a text box
  atspi.py cells NAME          print the rows of a table, one per line, cells joined by " | "
  atspi.py selected NAME       print the selected rows of a table, as cells does
  atspi.py headers NAME        print a table's column names joined by " | "
  atspi.py is-button NAME      exit 0 when that object is a push button with a press action
  atspi.py items NAME          print the names of a list's items, one per line
  atspi.py chosen-item NAME    print the name of a list's selected item; exit 1 when none is
  atspi.py tooltip             print the text of the tool tip on screen; exit 1 when none is
  atspi.py dump                print the tree
"""
import sys

import pyatspi


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower() == "showbell":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find(name):
    app = application()
    if app is None:
        return None
    for node, _ in walk(app):
        state = node.getState()
        if node.name == name and state.contains(pyatspi.STATE_SHOWING):
            return node
    return None


def main(argv):
    command = argv[1]
    if command == "dump":
        app = application()
        if app is None:
            return 1
        for node, depth in walk(app):
            showing = node.getState().contains(pyatspi.STATE_SHOWING)
            print("  " * depth + f"{node.getRoleName()} '{node.name}'" + (" showing" if showing else ""))
        return 0
    if command == "tooltip":
        app = application()
        for node, _ in walk(app) if app is not None else ():
            if node.getRole() == pyatspi.ROLE_TOOL_TIP and node.getState().contains(pyatspi.STATE_SHOWING):
                print(node.name)
                return 0
        return 1
    if command == "description":
        # A list cell may carry the same name as a popup: the first one that describes itself.
        app = application()
        for node, _ in walk(app) if app is not None else ():
            if node.name == argv[2] and node.description and node.getState().contains(pyatspi.STATE_SHOWING):
                print(node.description)
                return 0
        return 1
    node = find(argv[2])
    if node is None:
        return 1
    if command == "showing":
        return 0
    if command == "extents":
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        return 0
    if command == "click":
        node.queryAction().doAction(0)
        return 0
    if command == "focus":
        return 0 if node.queryComponent().grabFocus() else 1
    if command == "checked":
        return 0 if node.getState().contains(pyatspi.STATE_CHECKED) else 1
    if command == "focused":
        return 0 if node.getState().contains(pyatspi.STATE_FOCUSED) else 1
    if command == "set-text":
        node.queryEditableText().setTextContents(argv[3])
        return 0
    if command == "headers":
        table = node.queryTable()
        print(" | ".join(table.getColumnDescription(c) for c in range(table.nColumns)))
        return 0
    if command == "is-button":
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return 1
        action = node.queryAction()
        return 0 if action.nActions > 0 else 1
    if command == "text":
        text = node.queryText()
        print(text.getText(0, text.characterCount))
        return 0
    if command == "items":
        for child in node:
            if child is not None:
                print(child.name)
        return 0
    if command == "chosen-item":
        for child in node:
            if child is not None and child.getState().contains(pyatspi.STATE_SELECTED):
                print(child.name)
                return 0
        return 1
    if command in ("cells", "selected"):
        table = node.queryTable()
        rows = range(table.nRows) if command == "cells" else table.getSelectedRows()
        for row in rows:
            cells = []
            for column in range(table.nColumns):
                cell = table.getAccessibleAt(row, column)
                cells.append(cell.name if cell is not None else "")
            print(" | ".join(cells))
        return 0
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
