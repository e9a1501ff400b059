"""Walks Plakaro's wizard through the accessibility bus (AT-SPI), as a screen reader sees it.

Run inside a D-Bus session on an X display: accessibility_walk.py PROGRAM. It starts the program,
selects each page through its tab (the tab's own action, as a screen reader user would), and
fails on any focusable control without a name, on a field whose name is not its label's text, and
on a colour swatch that does not say its colour.
"""
import os
import re
import subprocess
import sys
import time
from xml.etree import ElementTree

import pyatspi

# The walk knows the English texts; in another language it reads their translations from that
# language's .ts file, as the program shows them: a text left untranslated stays English.
PAGES_IN_ENGLISH = ["Start", "Heading", "Image", "Description", "Shipping", "Spelling", "Done"]
# Per page (in English), the colour swatch it shows; the pages without one show none.
SWATCH_TEXTS = {
    "Heading": "Current heading colour: %1",
    "Description": "Current description colour: %1",
    "Shipping": "Current shipping colour: %1",
}
# Per page (by its place), the fields named by a label of their own.
LABELLED = {1: 1, 2: 2, 3: 1, 4: 1}


def read_translations(ts_path):
    """(context, English text) -> the translation, for every text translated in TS_PATH."""
    translations = {}
    if not ts_path:
        return translations
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text:
                translations[(name, message.findtext("source"))] = translation.text
    return translations


LANGUAGE = os.environ.get("WALK_LANGUAGE", "en")
TRANSLATIONS = read_translations(os.environ.get("WALK_TRANSLATION_FILE"))


def spoken(context, text):
    return TRANSLATIONS.get((context, text), text)


PAGES = [spoken("TMainForm", page) for page in PAGES_IN_ENGLISH]
HELPS = [spoken("TMainForm", f"{page} help") for page in PAGES_IN_ENGLISH]
BLACK = spoken("ColorName", "black")
# Per page (as shown), the pattern of its swatch's name: the colour it says is the group.
SWATCHES = {
    spoken("TMainForm", page): re.compile(
        "^" + re.escape(spoken("DefaultsKeeper", text)).replace("%1", "(.+)") + "$")
    for page, text in SWATCH_TEXTS.items()
}


def swatch_colour(node):
    """The page whose swatch NODE is and the colour it says, or None for another node."""
    for page, pattern in SWATCHES.items():
        match = pattern.match(node.name)
        if match:
            return page, match.group(1)
    return None


failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def find_application(child, seconds=30):
    pid = child.pid
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if child.poll() is not None:
            raise SystemExit(f"the program ended with status {child.returncode} before it appeared")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise SystemExit("the program did not appear on the accessibility bus")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def label_names(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(relation.getTarget(index).name)
    return names


def check_page(window, index):
    page = PAGES[index]
    shown = [node for node in descendants(window) if showing(node)]
    focusable = [n for n in shown if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    if not focusable:
        fail(f"{page}: no focusable control")
    for node in focusable:
        if not node.name.strip():
            fail(f"{page}: a focusable {node.getRoleName()} has no name")
    swatches = []
    labelled = 0
    for node in shown:
        swatch = swatch_colour(node)
        if swatch:
            swatches.append(swatch[0])
            if swatch[1] != BLACK:
                fail(f"{page}: swatch says {swatch[1]!r}, shows black")
            continue
        for label in label_names(node):
            labelled += 1
            if node.name != label:
                fail(f"{page}: {node.getRoleName()} named {node.name!r}, labelled {label!r}")
    if labelled != LABELLED.get(index, 0):
        fail(f"{page}: {labelled} fields named by a label, expected {LABELLED.get(index, 0)}")
    expected = [page] if page in SWATCHES else []
    if swatches != expected:
        fail(f"{page}: swatches saying their colour {swatches}, expected {expected}")
    print(f"{page}: {len(focusable)} focusable controls, {labelled} labelled; swatches {swatches}")


def page_tabs(window):
    tabs = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PAGE_TAB]
    return {tab.name: tab for tab in tabs}


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    child = subprocess.Popen([program], env=env)
    try:
        app = find_application(child)
        window = None
        deadline = time.monotonic() + 20
        while window is None and time.monotonic() < deadline:
            for index in range(app.childCount):
                candidate = app.getChildAtIndex(index)
                if candidate is not None and candidate.name == "Plakaro":
                    window = candidate
            time.sleep(0.2)
        if window is None:
            raise SystemExit("no Plakaro window on the accessibility bus")
        tabs = page_tabs(window)
        if sorted(tabs) != sorted(PAGES):
            fail(f"page tabs {sorted(tabs)}, expected {sorted(PAGES)}")
        for index, page in enumerate(PAGES):
            tab = page_tabs(window).get(page)
            if tab is None:
                continue
            tab.queryAction().doAction(0)
            # The page is shown once its help text is.
            shown_help = HELPS[index]
            deadline = time.monotonic() + 10
            while not any(n.name == shown_help and showing(n) for n in descendants(window)):
                if time.monotonic() > deadline:
                    fail(f"{page}: its tab did not show the page")
                    break
                time.sleep(0.1)
            check_page(window, index)
    finally:
        child.terminate()
        child.wait(timeout=20)
    if failures:
        raise SystemExit(f"{len(failures)} accessibility failure(s)")
    print(f"every page walked ({LANGUAGE})")


if __name__ == "__main__":
    main()
