import notes


def init():
    notes.note("init")
