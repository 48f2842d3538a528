// Every script widget export a script may call, looked up by name in the
// built plug-in.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const char *const kWidgetExports[] = {
    "ButtonAutoDefault",
    "ButtonAutoExclusive",
    "ButtonAutoRepeat",
    "ButtonAutoRepeatDelay",
    "ButtonAutoRepeatInterval",
    "ButtonIsCheckable",
    "ButtonIsChecked",
    "ButtonIsDefault",
    "ButtonIsDown",
    "ButtonIsFlat",
    "ButtonSetAutoDefault",
    "ButtonSetAutoExclusive",
    "ButtonSetAutoRepeat",
    "ButtonSetAutoRepeatDelay",
    "ButtonSetAutoRepeatInterval",
    "ButtonSetCheckable",
    "ButtonSetDefault",
    "ButtonSetDown",
    "ButtonSetFlat",
    "ButtonSetText",
    "ButtonText",
    "CheckboxAutoExclusive",
    "CheckboxAutoRepeat",
    "CheckboxAutoRepeatDelay",
    "CheckboxAutoRepeatInterval",
    "CheckboxCheckState",
    "CheckboxIsCheckable",
    "CheckboxIsChecked",
    "CheckboxIsDown",
    "CheckboxIsTristate",
    "CheckboxSetAutoExclusive",
    "CheckboxSetAutoRepeat",
    "CheckboxSetAutoRepeatDelay",
    "CheckboxSetAutoRepeatInterval",
    "CheckboxSetCheckState",
    "CheckboxSetCheckable",
    "CheckboxSetDown",
    "CheckboxSetText",
    "CheckboxSetTristate",
    "CheckboxText",
    "ComboboxAddItem",
    "ComboboxClear",
    "ComboboxCount",
    "ComboboxCurrentIndex",
    "ComboboxCurrentText",
    "ComboboxDuplicatesEnabled",
    "ComboboxFindText",
    "ComboboxGetText",
    "ComboboxHasFrame",
    "ComboboxInsertItem",
    "ComboboxMaxCount",
    "ComboboxMaxVisibleItems",
    "ComboboxMinimumContentsLength",
    "ComboboxModelColumn",
    "ComboboxRemoveItem",
    "ComboboxSetCurrentIndex",
    "ComboboxSetDuplicatesEnabled",
    "ComboboxSetFrame",
    "ComboboxSetItemText",
    "ComboboxSetMaxCount",
    "ComboboxSetMaxVisibleItems",
    "ComboboxSetMinimumContentsLength",
    "ComboboxSetModelColumn",
    "DialHasTracking",
    "DialInvertedAppearance",
    "DialInvertedControls",
    "DialIsSliderDown",
    "DialMaximum",
    "DialMinimum",
    "DialNotchSize",
    "DialNotchTarget",
    "DialNotchesVisible",
    "DialPageStep",
    "DialSetInvertedAppearance",
    "DialSetInvertedControls",
    "DialSetMaximum",
    "DialSetMinimum",
    "DialSetNotchTarget",
    "DialSetNotchesVisible",
    "DialSetPageStep",
    "DialSetRange",
    "DialSetSingleStep",
    "DialSetSliderDown",
    "DialSetSliderPosition",
    "DialSetTracking",
    "DialSetValue",
    "DialSetWrapping",
    "DialSingleStep",
    "DialSliderPosition",
    "DialValue",
    "DialWrapping",
    "EditAlignment",
    "EditBackspace",
    "EditClear",
    "EditCopy",
    "EditCursorBackward",
    "EditCursorForward",
    "EditCursorPosition",
    "EditCursorWordBackward",
    "EditCursorWordForward",
    "EditCut",
    "EditDel",
    "EditDelSelect",
    "EditDisplayText",
    "EditDragEnabled",
    "EditEchoMode",
    "EditEnd",
    "EditHasAcceptableInput",
    "EditHasFrame",
    "EditHasSelectedText",
    "EditHome",
    "EditInputMask",
    "EditInsert",
    "EditIsModified",
    "EditIsReadOnly",
    "EditIsRedoAvailable",
    "EditIsUndoAvailable",
    "EditMaxLength",
    "EditPaste",
    "EditPlaceholderText",
    "EditRedo",
    "EditSelectAll",
    "EditSelectedText",
    "EditSelectionStart",
    "EditSetAlignment",
    "EditSetCursorPosition",
    "EditSetDragEnabled",
    "EditSetEchoMode",
    "EditSetFrame",
    "EditSetMaxLength",
    "EditSetModified",
    "EditSetNumberValidator",
    "EditSetPlaceholderText",
    "EditSetReadOnly",
    "EditSetSelection",
    "EditSetText",
    "EditText",
    "EditUndo",
    "IsEnabled",
    "IsHidden",
    "IsVisible",
    "LCDCheckOverflow",
    "LCDDigitCount",
    "LCDDisplayNumber",
    "LCDDisplayString",
    "LCDIntValue",
    "LCDMode",
    "LCDSegmentStyle",
    "LCDSetBinMode",
    "LCDSetDecMode",
    "LCDSetDigitCount",
    "LCDSetHexMode",
    "LCDSetMode",
    "LCDSetOctMode",
    "LCDSetSegmentStyle",
    "LCDSetSmallDecimalPoint",
    "LCDSmallDecimalPoint",
    "LCDValue",
    "ProgressbarAlignment",
    "ProgressbarFormat",
    "ProgressbarInvertedAppearance",
    "ProgressbarIsTextVisible",
    "ProgressbarMaximum",
    "ProgressbarMinimum",
    "ProgressbarOrientation",
    "ProgressbarReset",
    "ProgressbarSetAlignment",
    "ProgressbarSetFormat",
    "ProgressbarSetInvertedAppearance",
    "ProgressbarSetMaximum",
    "ProgressbarSetMinimum",
    "ProgressbarSetOrientation",
    "ProgressbarSetRange",
    "ProgressbarSetTextDirection",
    "ProgressbarSetTextVisible",
    "ProgressbarSetValue",
    "ProgressbarText",
    "ProgressbarTextDirection",
    "ProgressbarValue",
    "RadioButtonAutoExclusive",
    "RadioButtonAutoRepeat",
    "RadioButtonAutoRepeatDelay",
    "RadioButtonAutoRepeatInterval",
    "RadioButtonIsCheckable",
    "RadioButtonIsChecked",
    "RadioButtonIsDown",
    "RadioButtonSetAutoExclusive",
    "RadioButtonSetAutoRepeat",
    "RadioButtonSetAutoRepeatDelay",
    "RadioButtonSetAutoRepeatInterval",
    "RadioButtonSetCheckable",
    "RadioButtonSetDown",
    "RadioButtonSetText",
    "RadioButtonText",
    "RichEditInsertPlainText",
    "RichEditSetPlainText",
    "RichEditSetReadOnly",
    "RichEditSetText",
    "SetEnabled",
    "SetFocusControl",
    "SetHidden",
    "SetMouseTracking",
    "SetVisible",
    "SliderHasTracking",
    "SliderInvertedAppearance",
    "SliderInvertedControls",
    "SliderIsSliderDown",
    "SliderMaximum",
    "SliderMinimum",
    "SliderOrientation",
    "SliderPageStep",
    "SliderSetInvertedAppearance",
    "SliderSetInvertedControls",
    "SliderSetMaximum",
    "SliderSetMinimum",
    "SliderSetOrientation",
    "SliderSetPageStep",
    "SliderSetRange",
    "SliderSetSingleStep",
    "SliderSetSliderDown",
    "SliderSetSliderPosition",
    "SliderSetTickInterval",
    "SliderSetTickPosition",
    "SliderSetTracking",
    "SliderSetValue",
    "SliderSingleStep",
    "SliderSliderPosition",
    "SliderTickInterval",
    "SliderTickPosition",
    "SliderTriggerAction",
    "SliderValue",
    "SpinboxAlignment",
    "SpinboxButtonSymbols",
    "SpinboxCleanText",
    "SpinboxClear",
    "SpinboxCorrectionMode",
    "SpinboxDecimals",
    "SpinboxFixup",
    "SpinboxHasAcceptableInput",
    "SpinboxHasFrame",
    "SpinboxInterpretText",
    "SpinboxIsAccelerated",
    "SpinboxIsReadOnly",
    "SpinboxKeyboardTracking",
    "SpinboxMaximum",
    "SpinboxMinimum",
    "SpinboxPrefix",
    "SpinboxSelectAll",
    "SpinboxSetAccelerated",
    "SpinboxSetAlignment",
    "SpinboxSetButtonSymbols",
    "SpinboxSetCorrectionMode",
    "SpinboxSetDecimals",
    "SpinboxSetFrame",
    "SpinboxSetKeyboardTracking",
    "SpinboxSetMaximum",
    "SpinboxSetMinimum",
    "SpinboxSetPrefix",
    "SpinboxSetRange",
    "SpinboxSetReadOnly",
    "SpinboxSetSingleStep",
    "SpinboxSetSpecialValueText",
    "SpinboxSetSuffix",
    "SpinboxSetValue",
    "SpinboxSetWrapping",
    "SpinboxSingleStep",
    "SpinboxSpecialValueText",
    "SpinboxStepBy",
    "SpinboxStepDown",
    "SpinboxStepUp",
    "SpinboxSuffix",
    "SpinboxText",
    "SpinboxTextFromValue",
    "SpinboxValue",
    "SpinboxValueFromText",
    "SpinboxWrapping",
    "TableClear",
    "TableClearContents",
    "TableClearSpans",
    "TableColumnAt",
    "TableColumnCount",
    "TableColumnSpan",
    "TableColumnViewportPosition",
    "TableColumnWidth",
    "TableCurrentColumn",
    "TableCurrentRow",
    "TableGridStyle",
    "TableHideColumn",
    "TableHideRow",
    "TableInsertColumn",
    "TableInsertRow",
    "TableIsColumnHidden",
    "TableIsCornerButtonEnabled",
    "TableIsRowHidden",
    "TableIsSortingEnabled",
    "TableItemCheckState",
    "TableItemFlags",
    "TableItemIsSelected",
    "TableItemSelectedColumn",
    "TableItemSelectedRow",
    "TableItemSelectedText",
    "TableItemSetCheckState",
    "TableItemSetFlags",
    "TableItemSetStatusTip",
    "TableItemSetText",
    "TableItemSetTextAlignment",
    "TableItemSetToolTip",
    "TableItemSetWhatsThis",
    "TableItemStatusTip",
    "TableItemText",
    "TableItemTextAlignment",
    "TableItemToolTip",
    "TableItemWhatsThis",
    "TableRemoveColumn",
    "TableRemoveRow",
    "TableResizeColumnToContents",
    "TableResizeColumnsToContents",
    "TableResizeRowToContents",
    "TableResizeRowsToContents",
    "TableRowAt",
    "TableRowCount",
    "TableRowHeight",
    "TableRowSpan",
    "TableRowViewportPosition",
    "TableSelectColumn",
    "TableSelectRow",
    "TableSelectionBehavior",
    "TableSelectionMode",
    "TableSetColumnCount",
    "TableSetColumnHidden",
    "TableSetColumnWidth",
    "TableSetCornerButtonEnabled",
    "TableSetCurrentCell",
    "TableSetGridStyle",
    "TableSetHorizontalHeaderItem",
    "TableSetHorizontalHeaderLabels",
    "TableSetItem",
    "TableSetRowCount",
    "TableSetRowHeight",
    "TableSetRowHidden",
    "TableSetSelectionBehavior",
    "TableSetSelectionMode",
    "TableSetShowGrid",
    "TableSetSortingEnabled",
    "TableSetSpan",
    "TableSetVerticalHeaderItem",
    "TableSetVerticalHeaderLabels",
    "TableSetWordWrap",
    "TableShowColumn",
    "TableShowGrid",
    "TableShowRow",
    "TableSortByColumn",
    "TableSortItems",
    "TableWordWrap",
    "Text",
    "TextClear",
    "TextHasScaledContents",
    "TextHasSelectedText",
    "TextIndent",
    "TextMargin",
    "TextSelectedText",
    "TextSelectionStart",
    "TextSetIndent",
    "TextSetMargin",
    "TextSetNum",
    "TextSetScaledContents",
    "TextSetSelection",
    "TextSetText",
    "TextSetWordWrap",
    "TextWordWrap",
};

const char *const kEntryPoints[] = {
    "GetPlugInMenuString",
    "GetPlugInName",
    "HostReady",
    "InitializeDockablePlugIn",
    "InitializeDockablePlugInFinished",
    "MenuClicked",
    "SavableWindows",
    "SupportedControls",
    "TargetConnected",
    "TargetDisconnected",
};

const char *const kHostDataExports[] = {
    "Debug",
    "KVAPI_Start",
    "KV_Commit",
    "KV_CreateNoOpChannel",
    "KV_GetItem",
    "KV_GetPin",
    "KV_GetVersion",
    "KV_NoOpChannelValue",
    "KV_SetItem",
    "KV_Stop",
    "KV_TableChannelValue",
    "KV_Validate",
    "KV_WriteNoOpChannel",
    "KV_WriteTableChannel",
    "PrintfString",
};

std::string PluginPath(const char *name)
{
    const char *buildDir = std::getenv("KV_BUILD_DIR");
    return std::string(buildDir ? buildDir : ".") + "/lib/" + name;
}

// The names a shared library defines in its dynamic symbol table, without the
// linker's own section-boundary symbols.
std::set<std::string> DefinedDynamicSymbols(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> image(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    if (image.size() < sizeof(Elf64_Ehdr))
        return names;
    Elf64_Ehdr header;
    std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return names;
    auto section = [&](size_t index) {
        Elf64_Shdr s;
        std::memcpy(&s, image.data() + header.e_shoff + index * header.e_shentsize, sizeof s);
        return s;
    };
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        for (size_t offset = 0; offset + sizeof(Elf64_Sym) <= symbols.sh_size;
             offset += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, image.data() + symbols.sh_offset + offset, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;
            const std::string name = image.data() + strings.sh_offset + symbol.st_name;
            if (name == "_edata" || name == "_end" || name == "__bss_start")
                continue;
#ifdef KV_SANITIZED
            // The undefined-behaviour checks make type information of the
            // classes they check visible; a plain build has none of it.
            if (name.rfind("_ZTI", 0) == 0 || name.rfind("_ZTS", 0) == 0)
                continue;
#endif
            names.insert(name);
        }
    }
    return names;
}

template <size_t N> void Add(std::set<std::string> &names, const char *const (&list)[N])
{
    names.insert(std::begin(list), std::end(list));
}

// A library exports its entry points and script functions and nothing else:
// anything more is a symbol another library in the host's process could bind to.
TEST(ScriptExportNames, EachPluginExportsExactlyItsEntryPointsAndScriptFunctions)
{
    std::set<std::string> scriptora;
    Add(scriptora, kEntryPoints);
    Add(scriptora, kHostDataExports);
    Add(scriptora, kWidgetExports);
    EXPECT_EQ(DefinedDynamicSymbols(PluginPath("libScriptoraPanel.so")), scriptora);

    std::set<std::string> pagesmith;
    Add(pagesmith, kEntryPoints);
    EXPECT_EQ(DefinedDynamicSymbols(PluginPath("libPagesmithPanel.so")), pagesmith);
}

TEST(ScriptExportNames, EveryNameResolvesInThePlugin)
{
    const char *buildDir = std::getenv("KV_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr);
    const std::string path = std::string(buildDir) + "/lib/libScriptoraPanel.so";
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char *name : kWidgetExports)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

} // namespace
