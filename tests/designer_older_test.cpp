#include "designer_support.h"
