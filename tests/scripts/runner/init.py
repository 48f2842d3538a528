import sys

from kvlib import log


def init():
    log("init fresh" if not hasattr(sys, "kv_marker") else "init old")
