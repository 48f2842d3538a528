"""Export calls that fire the changed controls' own events."""
import notes
from widgets import lib


def start():
    notes.note("start begin")
    lib.SliderSetValue(b"level", 30)
    lib.CheckboxSetCheckState(b"armed", 2)
    lib.SliderSetValue(b"level", 60)
    notes.note("start end")


def on_level():
    notes.note("level event %d" % lib.SliderValue(b"level"))


def on_armed():
    notes.note("armed event %s" % lib.CheckboxIsChecked(b"armed"))
