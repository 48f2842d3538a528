"""Two calls that would interleave if they ran at the same time."""
import time

import notes
import widgets
from widgets import lib


def first():
    notes.note("first begin")
    time.sleep(0.2)
    lib.TextSetText(b"title", b"first")
    notes.note("first end '%s'" % widgets.text("Text", "title"))


def second():
    notes.note("second begin '%s'" % widgets.text("Text", "title"))
    lib.TextSetText(b"title", b"second")
    notes.note("second end")
