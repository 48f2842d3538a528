# What the fixtures share: the plug-in's exports through ctypes.
import ctypes

lib = ctypes.CDLL("libScriptoraPanel.so")
lib.PrintfString.argtypes = [ctypes.c_char_p]
lib.PrintfString.restype = None
lib.KvRunnerTest_FireEvent.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
lib.KvRunnerTest_FireEvent.restype = None


def log(text):
    lib.PrintfString(text.encode("utf-8"))


def fire(module, function):
    lib.KvRunnerTest_FireEvent(module.encode("utf-8"), function.encode("utf-8"))
