import os
import sys
import threading
import time

from kvlib import log, fire


def mark_then_fire():
    sys.kv_marker = 1
    time.sleep(0.2)
    fire("restart", "queued_during_wait")
    time.sleep(0.2)
    log("old call ends")


def queued_during_wait():
    log("queued " + ("old" if hasattr(sys, "kv_marker") else "fresh"))


def wait_for_file():
    stop = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stop")
    while not os.path.exists(stop):
        time.sleep(0.01)
    log("stuck call ends")


def after():
    log("after")


def start_lingering_thread():
    sys.kv_stop = threading.Event()

    def body():
        sys.kv_stop.wait(30)
        log("thread ends")
    threading.Thread(target=body).start()
    log("thread started")


def stop_lingering_thread():
    sys.kv_stop.set()
