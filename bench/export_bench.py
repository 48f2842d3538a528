# Per-call cost of a script's export call, timed from the script's worker in
# blocks of calls: the panel's SliderValue, a Qt blocking queued call onto the
# GUI thread, and a plain ctypes call.
import ctypes
import os
import time

panel = ctypes.CDLL("libScriptoraPanel.so")
panel.SliderValue.argtypes = [ctypes.c_char_p]
panel.SliderValue.restype = ctypes.c_int
panel.SliderSetValue.argtypes = [ctypes.c_char_p, ctypes.c_int]
panel.SliderSetValue.restype = None
anchor = ctypes.CDLL(os.environ["KV_EXPORT_BENCH_ANCHOR"])

BLOCKS = int(os.environ.get("KV_EXPORT_BENCH_BLOCKS", "200"))
CALLS = 100


def per_call_us(function, *args):
    clock = time.perf_counter_ns
    samples = []
    for _ in range(BLOCKS):
        start = clock()
        for _ in range(CALLS):
            function(*args)
        samples.append((clock() - start) / CALLS / 1000.0)
    samples.sort()
    return samples[len(samples) // 2], samples[0], samples[-1]


def init():
    target = b"target"
    panel.SliderSetValue(target, 7)
    rows = [("found", panel.SliderValue(target), 0, 0),
            ("SliderValue",) + per_call_us(panel.SliderValue, target),
            ("BlockingQueued",) + per_call_us(anchor.KvExportBench_BlockingQueued),
            ("ctypes",) + per_call_us(anchor.KvExportBench_Nothing)]
    result = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "result.txt")
    with open(result + ".part", "w") as out:
        for row in rows:
            out.write("%s %f %f %f\n" % row)
    os.rename(result + ".part", result)
