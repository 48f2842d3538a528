"""Appends what the scripts saw to notes.txt beside them, one line a note."""
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "notes.txt")


def note(text):
    with open(PATH, "a", encoding="utf-8") as log:
        log.write(text + "\n")
