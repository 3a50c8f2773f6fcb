#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Tallyfox through the AT-SPI accessibility bus, as a screen reader
does: the welcome, the drill screen's problem, answer and verdict while a
problem is answered, and every control of the Options, About, User Details
and exit dialogs by its name. Run by tests/atspi/run.sh inside its own
D-Bus session and X display.

    check.py <program> [language] [screenshot.png]

With a language the names are not compared with the English ones (they are
translated); every control must still have one, and the Options dialog is
photographed when a screenshot path is given."""
import os
import re
import subprocess
import sys
import time

program, language, shot = sys.argv[1], sys.argv[2], sys.argv[3]
english = language == ""
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def wait(what, probe, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit(f"timed out waiting for {what}")


launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(0.5)
import pyatspi  # noqa: E402  (needs the bus above)

log = open(os.path.join(os.path.dirname(program), "program.log"), "w")
app_process = subprocess.Popen([program], cwd=os.path.dirname(program), stdout=log, stderr=subprocess.STDOUT)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name in ("Tallyfox", "tallyfox", "Tallyfox.exe"):
            return a
        if a is not None and os.environ.get("ATSPI_DEBUG"):
            print("  desktop child:", repr(a.name), flush=True)
    return None


def descendants(acc, depth=0):
    if acc is None or depth > 30:
        return
    yield acc
    for i in range(acc.childCount):
        try:
            yield from descendants(acc.getChildAtIndex(i), depth + 1)
        except Exception:
            pass


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def spoken_name(acc):
    """The name a screen reader speaks: the label that labels the control
    (a list's own name is its current item), else its own name."""
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    return target.name
    return acc.name


def window_named(name_test):
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and name_test(w.name) and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


def named(window, name):
    for acc in descendants(window):
        if spoken_name(acc) == name and acc.getRole() != pyatspi.ROLE_LABEL:
            return acc
    return None


def check_controls(window, names, roles_with_names):
    """Every name in names is found on a control; every control of the
    roles given has a name."""
    if english:
        for name in names:
            if named(window, name) is None:
                fail(f"{window.name}: no control named {name!r}")
    for acc in descendants(window):
        if acc.getRole() in roles_with_names and not spoken_name(acc):
            fail(f"{window.name}: a {acc.getRoleName()} without a name")


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False)


CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
                 pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON}

try:
    wait("the program on the accessibility bus", application)

    # ---- The first-run welcome: the message and its two buttons.
    start_button = wait("the welcome's buttons",
                        lambda: next((a for a in descendants(application())
                                      if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                      (a.name == "Start" or not english) and
                                      a.getIndexInParent() >= 0 and "Read" not in a.name), None))
    if english:
        welcome_dialog = start_button.parent
        check_controls(welcome_dialog, ["Message", "Start", "Open ReadMe"], CONTROL_ROLES)
        message = named(welcome_dialog, "Message")
        if message is not None and "Thanks for trying Tallyfox" not in text_of(message):
            fail("the welcome's message box does not read the message")
    press(start_button)

    # ---- The drill screen: problem, answer and verdict.
    def drill_field(name):
        for acc in descendants(application()):
            if acc.name == name and acc.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL):
                return acc
        return None

    names = ["Problem", "Answer", "Verdict", "User", "Mode", "Session time", "Problem time", "Session score",
             "Total score"] if english else []
    problem = wait("the drill screen's problem", lambda: drill_field("Problem") if english else True)
    for name in names:
        if drill_field(name) is None:
            fail(f"drill screen: no field {name!r}")
    if english:
        if text_of(problem) != "Ready?":
            fail(f"the problem reads {text_of(problem)!r} before a session")
        xdo("search", "--sync", "--name", "^Tallyfox 1.0$", "windowfocus", "--sync")
        time.sleep(0.3)
        xdo("key", "Return")
        spoken = wait("a problem in words", lambda: (lambda t: t if re.match(r"^\d+ \w", t) else None)(
            text_of(problem)))
        m = re.match(r"^(\d+) (plus|minus|times|divided by) (\d+)$", spoken)
        if m is None:
            fail(f"the problem is not spoken as words: {spoken!r}")
        else:
            a, op, b = int(m.group(1)), m.group(2), int(m.group(3))
            answer = {"plus": a + b, "minus": a - b, "times": a * b, "divided by": a // b}[op]
            xdo("type", "--delay", "30", str(answer))
            verdict = drill_field("Verdict")
            said = wait("the verdict", lambda: text_of(verdict) or None)
            if not said.startswith("Correct"):
                fail(f"the verdict reads {said!r}")
            if text_of(drill_field("Answer")) != f"= {answer}":
                fail(f"the answer line reads {text_of(drill_field('Answer'))!r}")

    # ---- The dialogs, each opened from the context menu (M key).
    def menu_item(caption_test):
        for acc in descendants(application()):
            if acc.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) and caption_test(acc.name) \
                    and acc.getState().contains(pyatspi.STATE_SHOWING):
                return acc
        return None

    def open_from_menu(caption, index):
        xdo("search", "--sync", "--name", "^Tallyfox 1.0$", "windowfocus", "--sync")
        time.sleep(0.2)
        # The M key opens the menu once the last answer has been booked
        # (keys wait while the mailbox holds it): press until it shows.
        def menu_open():
            app = application()
            return app.childCount > 0 and any(
                app.getChildAtIndex(i).getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)
                for i in range(app.childCount))
        for _ in range(10):
            xdo("key", "m")
            try:
                wait("the menu", menu_open, 1)
                break
            except SystemExit:
                continue
        if english:
            item = wait(f"menu item {caption}", lambda: menu_item(lambda n: n == caption))
        else:
            item = wait(f"menu item {index}", lambda: (lambda items: items[index] if len(items) > index else None)(
                [a for a in descendants(application()) if a.getRole() in
                 (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU) and
                 a.getState().contains(pyatspi.STATE_SHOWING) and a.parent.getRole() != pyatspi.ROLE_MENU]))
        press(item)

    def dialog_window(title):
        return wait(f"the dialog {title}", lambda: window_named(lambda n: n == title))

    open_from_menu("Options...", 8)
    options = dialog_window("Tallyfox Options") if english else wait(
        "the Options dialog", lambda: window_named(lambda n: "Tallyfox" in n and n != "Tallyfox 1.0"))
    check_controls(options, ["Division Symbol", "Advance", "Auto-End", "Transparency", "Confirm Quit", "Help!",
                             "OK", "Up", "Down"], CONTROL_ROLES)
    if shot:
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", shot], check=False)
    if english:
        press(named(options, "OK"))
        time.sleep(0.5)

    if english:
        open_from_menu("About", 8)
        about = dialog_window("About Tallyfox")
        check_controls(about, ["E-mail address", "Web site", "Page text", "Page", "Open Dirs", "EMail Us",
                               "Go to Site", "Close"], CONTROL_ROLES)
        press(named(about, "Close"))
        time.sleep(0.5)

        open_from_menu("Add User", 1)
        details = dialog_window("User Details")
        check_controls(details, ["User:", "Results report", "Notes:", "Previous user", "Next user", "Delete",
                                 "New User", "OK", "Cancel"], CONTROL_ROLES)
        press(named(details, "Cancel"))
        time.sleep(0.5)

        open_from_menu("Exit", 11)
        def exit_question():
            if app_process.poll() is not None:
                return "ended"
            try:
                return next((a.parent for a in descendants(application())
                             if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Yes, close please"), None)
            except Exception:
                return None
        question = wait("the exit question", exit_question)
        if question != "ended":  # asked only with Confirm Quit on
            check_controls(question, ["Message", "Yes, close please", "No, keep running"], CONTROL_ROLES)
            press(named(question, "Yes, close please"))
    else:
        app_process.terminate()
    status = app_process.wait(timeout=30)
    if status != 0:
        fail(f"the program ended with status {status}")
except SystemExit:
    for acc in descendants(application()):
        print("  tree:", acc.getRoleName(), repr(acc.name), repr(text_of(acc))[:60])
    log.flush()
    print("program output:", open(os.path.join(os.path.dirname(program), "program.log")).read()[-3000:])
    raise
finally:
    if app_process.poll() is None:
        app_process.kill()
    launcher.terminate()

if failures:
    log.flush()
    print(open(os.path.join(os.path.dirname(program), "program.log")).read()[-3000:])
    sys.exit(1)
print("atspi check passes" + (f" ({language})" if language else ""))
