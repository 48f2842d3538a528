# A script that floods the debugger log, and the anchor: as many hand-overs
# that do nothing.
import ctypes

lib = ctypes.CDLL("libScriptoraPanel.so")
lib.PrintfString.argtypes = [ctypes.c_char_p]
lib.PrintfString.restype = None

CALLS = 300000


def flood():
    text = b"value of the loop counter: 12345"
    for _ in range(CALLS):
        lib.PrintfString(text)


def anchor():
    for _ in range(CALLS):
        lib.KvRunnerBench_HandOver()
