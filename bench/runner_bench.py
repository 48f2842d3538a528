# Per-call cost of a script's call into an export, measured from the worker.
import ctypes
import time

lib = ctypes.CDLL("libScriptoraPanel.so")
lib.PrintfString.argtypes = [ctypes.c_char_p]
lib.PrintfString.restype = None

CALLS = 100000


def measure(name, function, calls=CALLS):
    clock = time.perf_counter_ns
    samples = [0] * calls
    for i in range(calls):
        start = clock()
        function()
        samples[i] = clock() - start
    samples.sort()
    median = samples[calls // 2] / 1000.0
    p99 = samples[calls * 99 // 100] / 1000.0
    print("%-34s median %8.2f us   p99 %8.2f us" % (name, median, p99), flush=True)


def main():
    text = b"x"
    print("%d calls each, timed one by one from the script's worker thread" % CALLS)
    measure("direct ctypes call (no hand-over)", lib.KvRunnerBench_Nothing)
    measure("hand-over (CallOnGuiThread)", lib.KvRunnerBench_HandOver)
    measure("PrintfString (hand-over + log)", lambda: lib.PrintfString(text))
    measure("Qt BlockingQueuedConnection", lib.KvRunnerBench_BlockingQueued)
