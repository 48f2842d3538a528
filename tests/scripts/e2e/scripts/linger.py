"""Keeps its call running until the test has closed the panel, then calls the exports."""
import os
import time

import notes
import widgets
from widgets import lib

GO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "go")


def wait():
    notes.note("waiting")
    deadline = time.time() + 60
    while not os.path.exists(GO) and time.time() < deadline:
        time.sleep(0.01)
    notes.note("closed: " + widgets.state("level"))
    for control in ("title", "probe", "level", "armed", "choice", "ratio", "bar", "note"):
        lib.TextSetText(control.encode(), b"x")
        lib.ButtonSetText(control.encode(), b"x")
        lib.SliderSetValue(control.encode(), 9)
        lib.CheckboxSetCheckState(control.encode(), 2)
        lib.ComboboxAddItem(control.encode(), b"x")
        lib.SpinboxSetValue(control.encode(), 9.5)
        lib.ProgressbarSetValue(control.encode(), 9)
        lib.SetEnabled(control.encode(), 1)
    notes.note("after setters: " + widgets.state("level"))
    notes.note("done")
