"""The widget exports the scripts call, typed for ctypes."""
import ctypes

lib = ctypes.CDLL("libScriptoraPanel.so")
# free as the process resolves it, which is the allocator the library's
# malloc came from (a preloaded allocator or a sanitizer's included).
libc = ctypes.CDLL(None)
libc.free.argtypes = [ctypes.c_void_p]
libc.free.restype = None

ID = ctypes.c_char_p
TEXT = ctypes.c_char_p
BUFFER = ctypes.c_void_p

_signatures = {
    "ButtonSetText": ([ID, TEXT], None),
    "ButtonText": ([ID], BUFFER),
    "CheckboxIsChecked": ([ID], ctypes.c_bool),
    "CheckboxSetCheckState": ([ID, ctypes.c_int], None),
    "ComboboxAddItem": ([ID, TEXT], None),
    "ComboboxCount": ([ID], ctypes.c_int),
    "ComboboxCurrentText": ([ID], BUFFER),
    "ComboboxSetCurrentIndex": ([ID, ctypes.c_int], None),
    "IsEnabled": ([ID], ctypes.c_bool),
    "ProgressbarSetValue": ([ID, ctypes.c_int], None),
    "ProgressbarValue": ([ID], ctypes.c_int),
    "SetEnabled": ([ID, ctypes.c_int], None),
    "SliderSetValue": ([ID, ctypes.c_int], None),
    "SliderValue": ([ID], ctypes.c_int),
    "SpinboxSetValue": ([ID, ctypes.c_double], None),
    "SpinboxValue": ([ID], ctypes.c_double),
    "Text": ([ID], BUFFER),
    "TextSetText": ([ID, TEXT], None),
}
for _name, (_args, _result) in _signatures.items():
    _function = getattr(lib, _name)
    _function.argtypes = _args
    _function.restype = _result


def text(getter, control):
    """A text result as a str; the buffer is the caller's to free."""
    pointer = getattr(lib, getter)(control.encode("utf-8"))
    try:
        return ctypes.string_at(pointer).decode("utf-8")
    finally:
        libc.free(pointer)


def state(control):
    """What every getter answers for one id, as one line."""
    key = control.encode("utf-8")
    return "label '%s' button '%s' slider %d checked %s combo %d '%s' spin %.2f bar %d enabled %s" % (
        text("Text", control), text("ButtonText", control), lib.SliderValue(key),
        lib.CheckboxIsChecked(key), lib.ComboboxCount(key), text("ComboboxCurrentText", control),
        lib.SpinboxValue(key), lib.ProgressbarValue(key), lib.IsEnabled(key))
