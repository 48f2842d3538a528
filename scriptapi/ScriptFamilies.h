// The control families the script exports act on: the type string each
// compares and the class a control of that type has.
#ifndef SCRIPT_FAMILIES_H
#define SCRIPT_FAMILIES_H

#include "XmlQButton.h"
#include "XmlQCheckBox.h"
#include "XmlQComboBox.h"
#include "XmlQDial.h"
#include "XmlQEdit.h"
#include "XmlQGauge.h"
#include "XmlQGroupBox.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "XmlQSwitch.h"
#include "XmlQTable.h"
#include "XmlQText.h"
#include "XmlRadioBtn.h"

#define KV_SCRIPT_FAMILY(Family, typeString, ControlClass)                                         \
    struct Family                                                                                  \
    {                                                                                              \
        static constexpr char type[] = typeString;                                                 \
        using Control = ControlClass;                                                              \
    };

KV_SCRIPT_FAMILY(ButtonFamily, "button", XmlQButton)
KV_SCRIPT_FAMILY(CheckboxFamily, "checkbox", XmlQCheckBox)
KV_SCRIPT_FAMILY(ComboboxFamily, "combobox", XmlQComboBox)
KV_SCRIPT_FAMILY(DialFamily, "dial", XmlQDial)
KV_SCRIPT_FAMILY(EditFamily, "editbox", XmlQEdit)
KV_SCRIPT_FAMILY(LcdFamily, "lcd", XmlQLCD)
KV_SCRIPT_FAMILY(ProgressbarFamily, "progressbar", XmlQProgressBar)
KV_SCRIPT_FAMILY(RadioButtonFamily, "radiobutton", XmlRadioBtn)
KV_SCRIPT_FAMILY(RichEditFamily, "richeditbox", XmlQRichTextEdit)
KV_SCRIPT_FAMILY(SliderFamily, "slider", XmlQSlider)
KV_SCRIPT_FAMILY(SpinboxFamily, "spinbox", XmlQSpinBox)
KV_SCRIPT_FAMILY(TableFamily, "table", XmlQTable)
KV_SCRIPT_FAMILY(TextFamily, "text", XmlQText)
// Reached by the generic exports only.
KV_SCRIPT_FAMILY(GroupboxFamily, "groupbox", XmlQGroupBox)
KV_SCRIPT_FAMILY(SwitchFamily, "switch", XmlQSwitch)
KV_SCRIPT_FAMILY(GaugeFamily, "gauge", XmlQGauge)

#undef KV_SCRIPT_FAMILY

#endif // SCRIPT_FAMILIES_H
