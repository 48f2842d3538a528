"""The plug-in's exported functions, typed for ctypes."""
import ctypes

lib = ctypes.CDLL("libScriptoraPanel.so")
# free as the process resolves it, which is the allocator the library's
# malloc came from (a preloaded allocator or a sanitizer's included).
libc = ctypes.CDLL(None)
libc.free.argtypes = [ctypes.c_void_p]
libc.free.restype = None

_signatures = {
    "PrintfString": ([ctypes.c_char_p], None),
    "Debug": ([ctypes.c_char_p], None),
    "KV_GetItem": ([ctypes.c_char_p, ctypes.c_void_p], ctypes.c_int),
    "KV_GetVersion": ([], ctypes.c_int),
    "KV_CreateNoOpChannel": ([ctypes.c_char_p], ctypes.c_int32),
    "KV_WriteNoOpChannel": ([ctypes.c_char_p, ctypes.c_float], None),
    "KV_NoOpChannelValue": ([ctypes.c_char_p], ctypes.c_float),
    "KV_WriteTableChannel": ([ctypes.c_char_p, ctypes.c_int, ctypes.c_uint, ctypes.c_float], None),
    "KV_TableChannelValue": ([ctypes.c_char_p, ctypes.c_int, ctypes.c_uint], ctypes.c_float),
    # Widget functions: the first argument is the control's "id"; a text
    # result is a new buffer that the caller frees.
    "ComboboxCurrentText": ([ctypes.c_char_p], ctypes.c_void_p),
    "ProgressbarSetValue": ([ctypes.c_char_p, ctypes.c_int], None),
    "SliderValue": ([ctypes.c_char_p], ctypes.c_int),
    "Text": ([ctypes.c_char_p], ctypes.c_void_p),
    "TextSetText": ([ctypes.c_char_p, ctypes.c_char_p], None),
    "TableRowCount": ([ctypes.c_char_p], ctypes.c_int),
    "TableSetRowCount": ([ctypes.c_char_p, ctypes.c_int], None),
    "TableSetColumnCount": ([ctypes.c_char_p, ctypes.c_int], None),
    "TableSetColumnWidth": ([ctypes.c_char_p, ctypes.c_int, ctypes.c_int], None),
    "TableSetHorizontalHeaderLabels": ([ctypes.c_char_p, ctypes.c_char_p], None),
    "TableSetItem": ([ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_char_p], None),
    "TableSelectRow": ([ctypes.c_char_p, ctypes.c_int], None),
}
for _name, (_args, _result) in _signatures.items():
    _function = getattr(lib, _name)
    _function.argtypes = _args
    _function.restype = _result

# Parts of a table channel.
VALUES, X_AXIS, Y_AXIS = 1, 2, 4


def log(text):
    lib.PrintfString(str(text).encode("utf-8"))


def item_text(name):
    """The value text of a host item, or None."""
    record = ctypes.create_string_buffer(4096)
    if lib.KV_GetItem(name.encode("utf-8"), record) != 0:
        return None
    pointer = ctypes.c_void_p.from_buffer(record, 0x40).value
    return ctypes.string_at(pointer).decode("utf-8") if pointer else ""


def channel(name):
    return lib.KV_NoOpChannelValue(name.encode("utf-8"))


def write_channel(name, value):
    lib.KV_WriteNoOpChannel(name.encode("utf-8"), value)


def table_value(name, select, index):
    return lib.KV_TableChannelValue(name.encode("utf-8"), select, index)


def write_table(name, select, index, value):
    lib.KV_WriteTableChannel(name.encode("utf-8"), select, index, value)


def widget_text(getter, control):
    """A text-valued widget function's result for one control, as a str."""
    pointer = getattr(lib, getter)(control.encode("utf-8"))
    try:
        return ctypes.string_at(pointer).decode("utf-8")
    finally:
        libc.free(pointer)


def set_label(control, text):
    lib.TextSetText(control.encode("utf-8"), str(text).encode("utf-8"))
