// The class of every row of ControlTypes.table, for the places that expand it.
#ifndef CONTROL_CLASSES_H
#define CONTROL_CLASSES_H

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
#include "XmlQmlCarGauge.h"
#include "XmlRadioBtn.h"

#endif // CONTROL_CLASSES_H
