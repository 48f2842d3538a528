// Every slot of every simple and value control: the signal of the widget the
// control shows through requests the function of its own event attribute, and
// building the control requests nothing.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QTableWidgetItem>
#include <QWidget>
#include <functional>
#include <memory>

#include "XmlQButton.h"
#include "XmlQCheckBox.h"
#include "XmlQComboBox.h"
#include "XmlQDial.h"
#include "XmlQEdit.h"
#include "XmlQLCD.h"
#include "XmlQProgressBar.h"
#include "XmlQRichTextEdit.h"
#include "XmlQSlider.h"
#include "XmlQSpinBox.h"
#include "XmlQTable.h"
#include "XmlRadioBtn.h"
#include "support/ControlsTestSupport.h"

namespace {

struct Built
{
    XmlControl *control;
    QObject *controlObject;
    QWidget *display;
};
typedef std::function<Built(QWidget *, XmlControlRecord *)> Maker;

template <class T> Maker MakerOf()
{
    return [](QWidget *pageView, XmlControlRecord *record) {
        T *control = new T(pageView, record);
        return Built { control, control, control->DisplayWidget() };
    };
}

struct SlotCase
{
    const char *name;
    Maker make;
    const char *signal;
    const char *event;
    bool wrapper;
};

void PrintTo(const SlotCase &c, std::ostream *os)
{
    *os << c.name;
}

// Emits the signal with zero-valued arguments of its parameter types.
bool Emit(QObject *sender, const char *signature)
{
    const QMetaObject *meta = sender->metaObject();
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature));
    if (index < 0)
        return false;
    const QMetaMethod method = meta->method(index);
    int ints[4] = {};
    double number = 0;
    QString text;
    QTableWidgetItem *items[2] = {};
    QGenericArgument args[4];
    int intCount = 0, itemCount = 0;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const QByteArray type = method.parameterTypes().at(i);
        if (type == "int")
            args[i] = QGenericArgument("int", &ints[intCount++]);
        else if (type == "double")
            args[i] = QGenericArgument("double", &number);
        else if (type == "QString")
            args[i] = QGenericArgument("QString", &text);
        else if (type == "QTableWidgetItem*")
            args[i] = QGenericArgument("QTableWidgetItem*", &items[itemCount++]);
        else
            return false;
    }
    return method.invoke(sender, Qt::DirectConnection, args[0], args[1], args[2], args[3]);
}

class ControlSlots : public ::testing::TestWithParam<SlotCase>
{
};

TEST_P(ControlSlots, SignalRequestsItsEventOnly)
{
    const SlotCase &c = GetParam();
    QWidget pageView;
    XmlControlRecord record = MakeRecord("any", { { "unrelated_event", "mod other" } });
    record.attrs.append(XmlAttr { c.event, "events on_signal" });
    record.attrs.append(XmlAttr { "item", "first" });
    record.attrs.append(XmlAttr { "item", "second" });
    record.attrs.append(XmlAttr { "range", "10 20 0.1" });

    RequestedScriptCalls().clear();
    const Built built = c.make(&pageView, &record);
    std::unique_ptr<XmlControl> owner(built.control);
    EXPECT_TRUE(RequestedScriptCalls().isEmpty()) << "construction ran an event";

    ASSERT_TRUE(Emit(built.display, c.signal)) << c.signal;
    const QList<ScriptCall> expected { ScriptCall { "events", "on_signal" } };
    EXPECT_EQ(RequestedScriptCalls(), expected);

    if (c.wrapper) {
        RequestedScriptCalls().clear();
        ASSERT_TRUE(Emit(built.controlObject, c.signal));
        EXPECT_TRUE(RequestedScriptCalls().isEmpty()) << "the hidden control is connected";
    }
}

TEST_P(ControlSlots, SignalWithoutEventRequestsNothing)
{
    const SlotCase &c = GetParam();
    QWidget pageView;
    XmlControlRecord record = MakeRecord("any", { { "clicked_events", "mod f" } });
    const Built built = c.make(&pageView, &record);
    std::unique_ptr<XmlControl> owner(built.control);
    RequestedScriptCalls().clear();
    ASSERT_TRUE(Emit(built.display, c.signal));
    EXPECT_TRUE(RequestedScriptCalls().isEmpty());
}

const SlotCase kSlotCases[] = {
    { "ButtonClicked", MakerOf<XmlQButton>(), "clicked()", "clicked_event", false },
    { "ButtonPressed", MakerOf<XmlQButton>(), "pressed()", "pressed_event", false },
    { "ButtonReleased", MakerOf<XmlQButton>(), "released()", "released_event", false },
    { "RadioClicked", MakerOf<XmlRadioBtn>(), "clicked()", "clicked_event", false },
    { "RadioPressed", MakerOf<XmlRadioBtn>(), "pressed()", "pressed_event", false },
    { "RadioReleased", MakerOf<XmlRadioBtn>(), "released()", "released_event", false },
    { "CheckStateChanged", MakerOf<XmlQCheckBox>(), "stateChanged(int)", "stateChanged_event",
        false },
    { "CheckClicked", MakerOf<XmlQCheckBox>(), "clicked()", "clicked_event", false },
    { "CheckPressed", MakerOf<XmlQCheckBox>(), "pressed()", "pressed_event", false },
    { "CheckReleased", MakerOf<XmlQCheckBox>(), "released()", "released_event", false },
    { "ComboActivated", MakerOf<XmlQComboBox>(), "activated(int)", "activated_event", false },
    { "ComboIndex", MakerOf<XmlQComboBox>(), "currentIndexChanged(int)",
        "currentIndexChanged_event", false },
    { "ComboHighlighted", MakerOf<XmlQComboBox>(), "highlighted(int)", "highlighted_event", false },
    { "TableCellActivated", MakerOf<XmlQTable>(), "cellActivated(int,int)", "cellActivated_event",
        false },
    { "TableCellChanged", MakerOf<XmlQTable>(), "cellChanged(int,int)", "cellChanged_event",
        false },
    { "TableCellClicked", MakerOf<XmlQTable>(), "cellClicked(int,int)", "cellClicked_event",
        false },
    { "TableCellDoubleClicked", MakerOf<XmlQTable>(), "cellDoubleClicked(int,int)",
        "cellDoubleClicked_event", false },
    { "TableCellEntered", MakerOf<XmlQTable>(), "cellEntered(int,int)", "cellEntered_event",
        false },
    { "TableCellPressed", MakerOf<XmlQTable>(), "cellPressed(int,int)", "cellPressed_event",
        false },
    { "TableCurrentCell", MakerOf<XmlQTable>(), "currentCellChanged(int,int,int,int)",
        "currentCellChanged_event", false },
    { "TableCurrentItem", MakerOf<XmlQTable>(),
        "currentItemChanged(QTableWidgetItem*,QTableWidgetItem*)", "currentItemChanged_event",
        false },
    { "TableItemActivated", MakerOf<XmlQTable>(), "itemActivated(QTableWidgetItem*)",
        "itemActivated_event", false },
    { "TableItemChanged", MakerOf<XmlQTable>(), "itemChanged(QTableWidgetItem*)",
        "itemChanged_event", false },
    { "TableItemClicked", MakerOf<XmlQTable>(), "itemClicked(QTableWidgetItem*)",
        "itemClicked_event", false },
    { "TableItemDoubleClicked", MakerOf<XmlQTable>(), "itemDoubleClicked(QTableWidgetItem*)",
        "itemDoubleClicked_event", false },
    { "TableItemEntered", MakerOf<XmlQTable>(), "itemEntered(QTableWidgetItem*)",
        "itemEntered_event", false },
    { "TableItemPressed", MakerOf<XmlQTable>(), "itemPressed(QTableWidgetItem*)",
        "itemPressed_event", false },
    { "TableSelection", MakerOf<XmlQTable>(), "itemSelectionChanged()",
        "itemSelectionChanged_event", false },
    { "DialValue", MakerOf<XmlQDial>(), "valueChanged(int)", "valueChanged_event", true },
    { "DialPressed", MakerOf<XmlQDial>(), "sliderPressed()", "sliderPressed_event", true },
    { "DialMoved", MakerOf<XmlQDial>(), "sliderMoved(int)", "sliderMoved_event", true },
    { "DialReleased", MakerOf<XmlQDial>(), "sliderReleased()", "sliderReleased_event", true },
    { "DialRange", MakerOf<XmlQDial>(), "rangeChanged(int,int)", "rangeChanged_event", true },
    { "DialAction", MakerOf<XmlQDial>(), "actionTriggered(int)", "actionTriggered_event", true },
    { "SliderValue", MakerOf<XmlQSlider>(), "valueChanged(int)", "valueChanged_event", true },
    { "SliderPressed", MakerOf<XmlQSlider>(), "sliderPressed()", "sliderPressed_event", true },
    { "SliderMoved", MakerOf<XmlQSlider>(), "sliderMoved(int)", "sliderMoved_event", true },
    { "SliderReleased", MakerOf<XmlQSlider>(), "sliderReleased()", "sliderReleased_event", true },
    { "SliderRange", MakerOf<XmlQSlider>(), "rangeChanged(int,int)", "rangeChanged_event", true },
    { "SliderAction", MakerOf<XmlQSlider>(), "actionTriggered(int)", "actionTriggered_event",
        true },
    { "SpinValue", MakerOf<XmlQSpinBox>(), "valueChanged(double)", "valueChanged_event", true },
    { "SpinEditingFinished", MakerOf<XmlQSpinBox>(), "editingFinished()", "editingFinished_event",
        true },
    { "EditTextChanged", MakerOf<XmlQEdit>(), "textChanged(QString)", "textChanged_event", true },
    { "EditTextEdited", MakerOf<XmlQEdit>(), "textEdited(QString)", "textEdited_event", true },
    { "EditCursor", MakerOf<XmlQEdit>(), "cursorPositionChanged(int,int)",
        "cursorPositionChanged_event", true },
    { "EditReturn", MakerOf<XmlQEdit>(), "returnPressed()", "returnPressed_event", true },
    { "EditFinished", MakerOf<XmlQEdit>(), "editingFinished()", "editingFinished_event", true },
    { "EditSelection", MakerOf<XmlQEdit>(), "selectionChanged()", "selectionChanged_event", true },
    { "RichTextChanged", MakerOf<XmlQRichTextEdit>(), "textChanged()", "textChanged_event", true },
    { "RichSelection", MakerOf<XmlQRichTextEdit>(), "selectionChanged()", "selectionChanged_event",
        true },
    { "LcdOverflow", MakerOf<XmlQLCD>(), "overflow()", "overflow_event", true },
    { "ProgressValue", MakerOf<XmlQProgressBar>(), "valueChanged(int)", "valueChanged_event",
        false },
};

INSTANTIATE_TEST_SUITE_P(AllControls, ControlSlots, ::testing::ValuesIn(kSlotCases),
    [](const ::testing::TestParamInfo<SlotCase> &info) { return info.param.name; });

// Slots are found by their exact names, spellings included.
TEST(ControlSlots, SlotNamesAsTheLayoutsExpect)
{
    struct
    {
        const QMetaObject *meta;
        const char *slot;
    } const cases[] = {
        { &XmlQSpinBox::staticMetaObject, "OnvalueChange(double)" },
        { &XmlQSpinBox::staticMetaObject, "OnEditingFinished()" },
        { &XmlQEdit::staticMetaObject, "OnEditingFinish()" },
        { &XmlQTable::staticMetaObject, "OnCurrentCellChanged(int,int,int,int)" },
        { &XmlQTable::staticMetaObject, "OnItemActivated(QTableWidgetItem*)" },
        { &XmlQRichTextEdit::staticMetaObject, "OnTextChange()" },
        { &XmlQDial::staticMetaObject, "OnActionTrigger(int)" },
    };
    for (const auto &c : cases)
        EXPECT_GE(c.meta->indexOfSlot(c.slot), 0) << c.slot;
}

} // namespace
