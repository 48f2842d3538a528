#include "GenericExports.h"

GENERIC_EXPORTS(KV_DEFINE_GENERIC)
