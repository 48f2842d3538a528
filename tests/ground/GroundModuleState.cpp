// The module state of the frame's code linked into the ground tests.
#include "afxwin.h"

KV_DEFINE_MODULE_STATE("GroundTest")
