import sys

sys.exit(5)


def never():
    pass
