"""Reads and changes the controls of the page shown."""
import notes
import widgets
from widgets import lib


def read_and_change():
    notes.note("button '%s' label '%s'" % (widgets.text("ButtonText", "probe"),
                                          widgets.text("Text", "title")))
    lib.ButtonSetText(b"probe", "Gr\u00fc\u00dfe".encode("utf-8"))
    lib.TextSetText(b"title", b"changed")
    notes.note("button '%s' label '%s'" % (widgets.text("ButtonText", "probe"),
                                          widgets.text("Text", "title")))

    lib.SliderSetValue(b"level", 42)
    lib.CheckboxSetCheckState(b"armed", 2)
    lib.ComboboxAddItem(b"choice", b"three")
    lib.ComboboxSetCurrentIndex(b"choice", 2)
    lib.SpinboxSetValue(b"ratio", 2.75)
    lib.ProgressbarSetValue(b"bar", 75)
    lib.SetEnabled(b"note", 0)
    notes.note("slider %d checked %s combo %d '%s' spin %.2f bar %d note enabled %s"
               % (lib.SliderValue(b"level"), lib.CheckboxIsChecked(b"armed"),
                  lib.ComboboxCount(b"choice"), widgets.text("ComboboxCurrentText", "choice"),
                  lib.SpinboxValue(b"ratio"), lib.ProgressbarValue(b"bar"), lib.IsEnabled(b"note")))
    notes.note("unknown: " + widgets.state("nowhere"))


def whoami():
    notes.note("title '%s'" % widgets.text("Text", "title"))
    lib.TextSetText(b"title", b"seen")
