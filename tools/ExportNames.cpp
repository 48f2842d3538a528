// Writes the linker version script of a plug-in: its entry points and, for the
// scripting plug-in, its script functions are its only dynamic symbols.
// The names come from the same tables that declare the functions, so a row
// added to a table is exported without another list to keep.
//
//     kv_export_names scriptora|pagesmith FILE
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

enum Group { EntryPoint, ScriptFunction };

struct Listed
{
    Group group;
    const char *name;
};

std::vector<Listed> &Names()
{
    static std::vector<Listed> names;
    return names;
}

struct Register
{
    Register(Group group, const char *name) { Names().push_back({ group, name }); }
};

} // namespace

// Each table row becomes a registration in place of a declaration.
#define KV_LIST_NAME(group, Name) static const Register kListed##Name(group, #Name);
#define KV_DECLARE_ENTRY_POINT(Result, Name, Params) KV_LIST_NAME(EntryPoint, Name)
#define KV_DECLARE_ITEM_CHANNEL_EXPORT(Result, Name, Params) KV_LIST_NAME(ScriptFunction, Name)
#define KV_DECLARE_SCRIPT_EXPORT(Name, ...) KV_LIST_NAME(ScriptFunction, Name)

#include "EntryPoints.h"
#include "ItemChannelExports.h"

#include "ButtonExports.h"
#include "ComboboxExports.h"
#include "DialSliderExports.h"
#include "EditExports.h"
#include "GenericExports.h"
#include "LcdRichEditExports.h"
#include "ProgressbarExports.h"
#include "SpinboxExports.h"
#include "TableExports.h"
#include "TableItemExports.h"
#include "TextExports.h"

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "scriptora") != 0 && std::strcmp(argv[1], "pagesmith") != 0)) {
        std::fprintf(stderr, "usage: %s scriptora|pagesmith FILE\n", argv[0]);
        return 2;
    }
    const bool scriptFunctions = std::strcmp(argv[1], "scriptora") == 0;
    std::ofstream script(argv[2], std::ios::trunc);
    script << "{\n  global:\n";
    for (const Listed &listed : Names()) {
        if (listed.group == EntryPoint || scriptFunctions)
            script << "    " << listed.name << ";\n";
    }
    script << "  local:\n    *;\n};\n";
    script.close();
    if (!script) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
