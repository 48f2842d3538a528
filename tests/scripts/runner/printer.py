import sys
import time

from kvlib import lib, log, fire

not_callable = 42


def abc():
    for text in ("a", "b", "c"):
        log(text)


def semicolon():
    log("x;y")


def empty():
    log("")


def raises():
    log("before raise")
    raise ValueError("boom")


def exits():
    sys.exit(3)


def system_exit():
    raise SystemExit


def interrupt():
    raise KeyboardInterrupt


def slow_first():
    time.sleep(0.3)
    log("first")


def second():
    log("second")


def fires_event():
    log("before event")
    fire("printer", "event")
    log("after event")


def event():
    log("event ran")


def module_path():
    log("|".join(sys.path[-4:]))


def raw_none():
    lib.PrintfString(None)
