#include "ControlFactory.h"

#include <QByteArray>

#include "XmlQButton.h"
#include "XmlQCarGauge.h"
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
#include "XmlQmlCarGauge.h"

namespace {

typedef XmlControl *(*ControlMaker)(QWidget *, XmlControlRecord *, KVChannelRecord **);

template <class T>
XmlControl *Make(QWidget *pageView, XmlControlRecord *record, KVChannelRecord **)
{
    return new T(pageView, record);
}

template <class T>
XmlControl *MakeBound(QWidget *pageView, XmlControlRecord *record,
                      KVChannelRecord **channelInfo)
{
    T *control = new T(pageView, record);
    if (channelInfo)
        *channelInfo = control->channelInfo;
    return control;
}

struct ControlType {
    const char *type;
    ControlMaker make;
};

// In the order the types are tried.
const ControlType kControlTypes[] = {
    { "text", MakeBound<XmlQText> },
    { "button", Make<XmlQButton> },
    { "combobox", MakeBound<XmlQComboBox> },
    { "checkbox", Make<XmlQCheckBox> },
    { "groupbox", Make<XmlQGroupBox> },
    { "slider", MakeBound<XmlQSlider> },
    { "spinbox", MakeBound<XmlQSpinBox> },
    { "dial", MakeBound<XmlQDial> },
    { "switch", Make<XmlQSwitch> },
    { "lcd", MakeBound<XmlQLCD> },
    { "editbox", MakeBound<XmlQEdit> },
    { "gauge", MakeBound<XmlQGauge> },
    { "progressbar", MakeBound<XmlQProgressBar> },
    { "table", Make<XmlQTable> },
    { "richeditbox", MakeBound<XmlQRichTextEdit> },
    { "radiobutton", Make<XmlRadioBtn> },
    { "cargauge", MakeBound<XmlQCarGauge> },
    { "qmlcargauge", MakeBound<XmlQmlCarGauge> },
};

} // namespace

XmlControl *CreateControl(QWidget *pageView, XmlControlRecord *record,
                          KVChannelRecord **channelInfo)
{
    if (channelInfo)
        *channelInfo = nullptr;
    if (!record)
        return nullptr;
    for (const ControlType &entry : kControlTypes) {
        if (record->type != QByteArray(entry.type))
            continue;
        return entry.make(pageView, record, channelInfo);
    }
    return nullptr;
}
