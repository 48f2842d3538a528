# Exports called back to back, on threads of the script's own, until the
# test lets them stop.
import ctypes
import threading

from kvlib import lib

lib.KvRunnerTest_FloodCall.argtypes = []
lib.KvRunnerTest_FloodCall.restype = ctypes.c_int


def flood():
    while not lib.KvRunnerTest_FloodCall():
        pass


def on_threads(count):
    threads = [threading.Thread(target=flood) for _ in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def one_thread():
    on_threads(1)


def two_threads():
    on_threads(2)
