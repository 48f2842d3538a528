#include "EntryPoints.h"
#include "PlugInText.h"

#include "afxwin.h"

// The library's module state, named after the library; its application
// object takes the name from it.
KV_DEFINE_MODULE_STATE("ScriptoraPanel")

namespace {
const char kPlugInName[] = "Scriptora Plugin";
const char kPlugInMenu[] = "Menu {"
                           "\t\t\t\t\t\t\t\t\t"
                           "  "
                           "\"Load Plugin\"=0;"
                           "\t\t\t\t\t"
                           "  "
                           "\"Start Debugging\"=1;"
                           "\t\t\t\t"
                           "  "
                           "\"About\"=3;"
                           "\t\t\t\t\t\t\t"
                           "}"
                           "\t\t\t\t\t\t\t\t\t\t";
static_assert(sizeof(kPlugInMenu) == 95, "menu text and its NUL");
} // namespace

KV_EXPORT void KVEXPORTCALL GetPlugInName(const char **name, int *length)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HandOutPlugInText(kPlugInName, name, length);
}

KV_EXPORT void KVEXPORTCALL GetPlugInMenuString(const char **menu, int *length)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HandOutPlugInText(kPlugInMenu, menu, length);
}
