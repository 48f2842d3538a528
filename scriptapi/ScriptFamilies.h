// The control families the script exports act on: one per row of
// ControlTypes.table, with the type string each compares and the class a
// control of that type has.
#ifndef SCRIPT_FAMILIES_H
#define SCRIPT_FAMILIES_H

#include "ControlClasses.h"

#define KV_CONTROL_TYPE(typeString, ControlClass, refresh, Family, generic, designer)              \
    struct Family                                                                                  \
    {                                                                                              \
        static constexpr char type[] = typeString;                                                 \
        using Control = ControlClass;                                                              \
    };
#include "ControlTypes.table"
#undef KV_CONTROL_TYPE

#endif // SCRIPT_FAMILIES_H
