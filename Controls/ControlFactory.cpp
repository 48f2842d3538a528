#include "ControlFactory.h"

#include <QByteArray>

#include "XmlQButton.h"
#include "XmlQCheckBox.h"
#include "XmlQComboBox.h"
#include "XmlQDial.h"
#include "XmlQEdit.h"
#include "XmlQGroupBox.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "XmlQTable.h"
#include "XmlQText.h"
#include "XmlRadioBtn.h"

#if __has_include("XmlQSwitch.h")
#include "XmlQSwitch.h"
#define KV_HAVE_SWITCH 1
#endif
#if __has_include("XmlQGauge.h")
#include "XmlQGauge.h"
#define KV_HAVE_GAUGE 1
#endif
#if __has_include("XmlQCarGauge.h")
#include "XmlQCarGauge.h"
#define KV_HAVE_CAR_GAUGE 1
#endif
#if __has_include("XmlQmlCarGauge.h")
#include "XmlQmlCarGauge.h"
#define KV_HAVE_QML_CAR_GAUGE 1
#endif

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
    ControlMaker make; // null when the class is not part of this build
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
#ifdef KV_HAVE_SWITCH
    { "switch", Make<XmlQSwitch> },
#else
    { "switch", nullptr },
#endif
    { "lcd", MakeBound<XmlQLCD> },
    { "editbox", MakeBound<XmlQEdit> },
#ifdef KV_HAVE_GAUGE
    { "gauge", MakeBound<XmlQGauge> },
#else
    { "gauge", nullptr },
#endif
    { "progressbar", MakeBound<XmlQProgressBar> },
    { "table", Make<XmlQTable> },
    { "richeditbox", MakeBound<XmlQRichTextEdit> },
    { "radiobutton", Make<XmlRadioBtn> },
#ifdef KV_HAVE_CAR_GAUGE
    { "cargauge", MakeBound<XmlQCarGauge> },
#else
    { "cargauge", nullptr },
#endif
#ifdef KV_HAVE_QML_CAR_GAUGE
    { "qmlcargauge", MakeBound<XmlQmlCarGauge> },
#else
    { "qmlcargauge", nullptr },
#endif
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
        return entry.make ? entry.make(pageView, record, channelInfo) : nullptr;
    }
    return nullptr;
}
