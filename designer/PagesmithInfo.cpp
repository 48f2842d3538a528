#include "EntryPoints.h"
#include "PlugInText.h"

#include "afxwin.h"

// The library's module state, named after the library; its application
// object takes the name from it.
KV_DEFINE_MODULE_STATE("PagesmithPanel")

namespace {
const char kPlugInName[] = "Android UI Plugin";
const char kPlugInMenu[] = "Menu {"
                           "\t\t\t\t\t\t\t\t\t"
                           "  "
                           "\"Design Android UI\"=0;"
                           "\t"
                           " "
                           "\t\t\t"
                           "  "
                           "\"About\"=1;"
                           "\t\t\t\t"
                           "            "
                           "}"
                           "\t\t\t\t\t\t\t\t\t\t";
static_assert(sizeof(kPlugInName) == 18, "name and its NUL");
static_assert(sizeof(kPlugInMenu) == 84, "menu text and its NUL");

// No window the host could recreate: the end entry comes first.
SavableWindowEntry g_savableWindows[] = { { nullptr, nullptr } };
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

KV_EXPORT SavableWindowEntry *KVEXPORTCALL SavableWindows()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return g_savableWindows;
}
