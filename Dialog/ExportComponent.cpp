/*
 * Draws one control on a designer canvas as a disabled preview under a selection frame and a size
 * grip, and pairs it with a property tree that lives in a separate pane. The tree's rows are held
 * either as plain data in `deferred` or as a built QTreeWidget; BuildTree turns the first form
 * into the second, and the value and choice functions work on whichever is current. An edit runs
 * from the cell editor through Accepts to the row, and from there through OnRowChanged to the
 * geometry or the preview. Moves and resizes run the other way and write their rows under
 * QuietRows, so that they do not come back as edits.
 */
#include "ExportComponent.h"

#include "DesignerProfile.h"
#include "DragWidget.h"
#include "Globals.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QSlider>
#include <QTreeWidget>

#include <climits>
#include <cmath>

namespace {

// Both names share the picture preview, the square sizing in resizeEvent and the closed Height
// row. The limits in Accepts and the reset in ApplyRange test for "cargauge" alone.
bool IsGauge(const QString &type)
{
    return type == QLatin1String("cargauge") || type == QLatin1String("qmlcargauge");
}

// Whether the row of a control of this type holds a colour.
bool IsColourRow(const DesignerControlType *controlType, const QString &name)
{
    // A type the profile does not know has no colour rows, so its cells get the integer validator.
    if (!controlType)
        return false;
    for (const DesignerPropertyRow &row : controlType->rows)
        if (row.colour && name == QLatin1String(row.name))
            return true;
    return false;
}

// Black text whatever the state, on a disabled or enabled line edit.
QLineEdit *LinePreview(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette palette = edit->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Text, Qt::black);
    edit->setPalette(palette);
    // Qt passes a disabled widget's mouse events on to its parent, so pressing the preview presses
    // the component, and the edit cannot take the keyboard focus.
    edit->setEnabled(false);
    return edit;
}

QLabel *GaugePreview(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(QStringLiteral(":/icon/gauge.png")));
    label->setScaledContents(true);
    return label;
}

// Delivers now, as the event loop would next, the timer events that are due
// at once for an object: a new item view's delayed item layout and its
// fetch-more check. Left pending, they stay in the thread's timer list while
// the next controls are built, and Qt scans that whole list whenever a timer
// starts or stops.
void RunDueTimers(QObject *object)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(object->thread());
    if (!dispatcher)
        return;
    // registeredTimers returns a list of its own, so a handler that kills its timer does not
    // disturb this loop.
    for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(object)) {
        // A timer with a real interval is not due yet and is left to the event loop.
        if (timer.interval != 0)
            continue;
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(object, &event);
    }
}

// The channels the item server offers, but the model identifier.
QStringList ChannelNames()
{
    QStringList names;
    KVItemList *list = nullptr;
    // Without a server or a list the result is empty, and the channel combo box is then built with
    // no items and index -1.
    if (!g_itemServer || g_itemServer->GetItemList(1, &list) != 0 || !list)
        return names;
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        KVItem *item = list->GetAt(i);
        if (!item)
            continue;
        KVItemCategory *category = item->GetCategory();
        const char *categoryName = category ? category->GetName() : nullptr;
        // An item without a category is kept; its null name must not reach qstrcmp as a match.
        if (categoryName && qstrcmp(categoryName, "Model identifier") == 0)
            continue;
        names << QString::fromLocal8Bit(item->GetName());
    }
    // The names are QString copies by now, so the list can go.
    list->Release();
    return names;
}

// The leaf row called name (column 0) of a tree, or null.
QTreeWidgetItem *FindRow(const QTreeWidget *tree, const QString &name)
{
    if (!tree)
        return nullptr;
    // Compares the children of top-level rows and nothing else, so neither a group title nor the
    // channel row, itself top-level, is found by name. With equal names the first in tree order
    // wins, as in PropertyRows::Find.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->text(0) == name)
                return top->child(j);
    }
    return nullptr;
}

// What a user sees on top of the pane: the last of its widgets that is not
// hidden (one in a pane not shown yet counts, it is shown with the pane).
QWidget *TopShownWidget(const QWidget *pane, const QWidget *except)
{
    const QObjectList &children = pane->children();
    // Qt keeps sibling widgets in stacking order, the topmost last, so the search runs backwards.
    for (int i = children.size() - 1; i >= 0; --i) {
        QObject *child = children.at(i);
        if (!child->isWidgetType() || child == except)
            continue;
        auto *widget = static_cast<QWidget *>(child);
        // A window parented to the pane, such as a dialog, is not stacked among the pane's
        // contents.
        if (!widget->isHidden() && !widget->isWindow())
            return widget;
    }
    return nullptr;
}

// A double read from a row as the preview's integer, kept within int.
int ToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Converting a double outside int's range is undefined in C++, so it is bounded first: 1e12
    // becomes INT_MAX. The conversion cuts towards zero, and callers that want rounding add 0.5
    // beforehand.
    return int(qBound(double(INT_MIN), value, double(INT_MAX)));
}

} // namespace

// A combo box's items and the one selected, while its tree is not built.
struct ExportComponent::ChoiceItems
{
    // Tells a control without this combo box from one whose combo box is empty, as the channel
    // list may be.
    bool present = false;
    QStringList items;
    // As a combo box filled with the items starts: on the first, if any.
    int index = -1;

    void Fill(const QStringList &names)
    {
        present = true;
        items = names;
        index = items.isEmpty() ? -1 : 0;
    }
};

// A tree's content while it is not built: its rows in tree order, the four of
// "Geometry" first, and its combo boxes.
struct ExportComponent::PropertyRows
{
    struct Row
    {
        QString name;
        QString value;
        // Whether the value cell was ever given a text: the style's is not,
        // and the first text it gets counts as a change even when empty.
        bool hasValue;
        ChoiceItems combo;
    };

    // Returns an index into `rows`, or -1.
    int Find(const QString &name) const
    {
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).name == name)
                return i;
        return -1;
    }

    QVector<Row> rows;
    // Borrowed from the profile's control type, not owned. Null leaves the tree with "Geometry" as
    // its one group.
    const char *group = nullptr;
    ChannelKind channel = NoChannel;
    ChoiceItems direction;
    ChoiceItems channels;
    // The tree goes with the pane it is built in; so do these rows.
    QPointer<QWidget> pane;
    // Remembers a removal made before the tree was built, so that BuildTree hides the tree it
    // makes.
    bool hidden = false;
};

// Row changes made while one lives do not react, as while the tree's signals
// are blocked.
class ExportComponent::QuietRows
{
public:
    // Takes note of the earlier state and the destructor puts it back, so these can nest: when an
    // inner one ends inside an outer one, the rows stay quiet.
    explicit QuietRows(ExportComponent *component)
        : component(component)
        , was(component->RowsQuiet())
    {
        component->SetRowsQuiet(true);
    }
    ~QuietRows() { component->SetRowsQuiet(was); }
    QuietRows(const QuietRows &) = delete;
    QuietRows &operator=(const QuietRows &) = delete;

private:
    ExportComponent *component;
    bool was;
};

// The innermost holder alive, shared by all components, or null when raises take effect at once.
ExportComponent::HeldRaises *ExportComponent::heldRaises = nullptr;

// While one lives, raising a component whose tree is not built merely records that component. Of
// many raised in a row, just the last recorded has its tree built at the end. Holders must end in
// the reverse order of their creation, as locals do.
ExportComponent::HeldRaises::HeldRaises()
    : outer(heldRaises)
{
    heldRaises = this;
}

ExportComponent::HeldRaises::~HeldRaises()
{
    // Put back before anything is raised: RaiseTree looks at heldRaises and would otherwise record
    // the component in this dying holder instead of building its tree.
    heldRaises = outer;
    if (!last)
        return;
    // A nested holder passes its component outwards, so the tree is built once, when the outermost
    // one ends.
    if (outer)
        outer->last = last;
    else
        last->RaiseTree();
}

// Preview, frame and grip share one grid cell and stack in the order they are made, so the grip
// must come last to stay within reach of the mouse. No rows are taken here: until
// CreatePropertyTree or DeferPropertyTree is called, HasRows is false and a resize writes nothing.
ExportComponent::ExportComponent(QWidget *canvas, const QString &componentType,
    QGridLayout *properties, DesignerVariant designerVariant, Selection selection)
    : QWidget(canvas)
    , selectionFrame(nullptr)
    , type(componentType)
    , layout(nullptr)
    , propertyLayout(properties)
    , editor(nullptr)
    , editedItem(nullptr)
    , profile(&ProfileOf(designerVariant))
    , preview(nullptr)
    , grip(nullptr)
    , tree(nullptr)
    , channelRow(nullptr)
    , quietRows(false)
    , moved(false)
{
    setAutoFillBackground(true);
    // QSizeGrip resizes the nearest ancestor that is a window or a sub-window. Without this flag
    // the grip would resize the whole designer window.
    setWindowFlags(windowFlags() | Qt::SubWindow);
    if (profile->editing == CanvasEditing::Selection) {
        setFocusPolicy(Qt::ClickFocus);
    } else {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            this, &QWidget::customContextMenuRequested, this, &ExportComponent::ShowContextMenu);
    }
    // Set on the component once filled: one set at once asks the event loop to
    // lay it out, and Qt checks that request against every event already
    // queued, a few for each control on a page being imported.
    layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreatePreview();
    selectionFrame = new QFrame(this);
    selectionFrame->setStyleSheet(QStringLiteral("border: 2px dashed blue"));
    layout->addWidget(selectionFrame, 0, 0);
    // The hide has to be explicit, since Qt shows a child that was not explicitly hidden together
    // with its parent, and IsSelected would then report true.
    if (profile->editing == CanvasEditing::OneAtATime || selection == Unselected)
        selectionFrame->hide();
    else
        SelectAlone();
    grip = new QSizeGrip(this);
    layout->addWidget(grip, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    setLayout(layout);
}

// A type the profile does not know leaves the preview null and the size as it was, so users of
// `preview` have to allow for null.
void ExportComponent::CreatePreview()
{
    const DesignerControlType *controlType = profile->FindType(type);
    if (!controlType)
        return;
    resize(controlType->width, controlType->height);
    if (type == QLatin1String("text")) {
        preview = LinePreview(QStringLiteral("Label"), this);
        setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0%)"));
    } else if (type == QLatin1String("editbox")) {
        preview = LinePreview(QStringLiteral("Edit"), this);
    } else if (type == QLatin1String("button")) {
        auto *edit = LinePreview(QStringLiteral("Button"), this);
        edit->setAlignment(Qt::AlignCenter);
        preview = edit;
    } else if (type == QLatin1String("slider")) {
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setEnabled(false);
        preview = slider;
    } else if (type == QLatin1String("dial")) {
        auto *dial = new QDial(this);
        dial->setNotchesVisible(true);
        dial->setEnabled(false);
        preview = dial;
    } else if (IsGauge(type)) {
        preview = GaugePreview(this);
    } else if (type == QLatin1String("lcd")) {
        auto *lcd = new QLCDNumber(this);
        lcd->display(QStringLiteral("0.000"));
        preview = lcd;
    }
    layout->addWidget(preview, 0, 0);
}

// The tree is a child of the pane and not of this widget, so Qt would not delete it along with the
// component.
ExportComponent::~ExportComponent()
{
    delete preview;
    delete selectionFrame;
    delete grip;
    delete layout;
    close();
    // The tree deletes its rows, children before their parents.
    delete tree;
    // Comes after the tree has left the layout and the pane, so that the page's tree ends on top
    // and not that of some other control.
    RaisePageTree();
}

bool ExportComponent::IsSelected() const
{
    // The frame's own flag: a component on a hidden canvas keeps its selection.
    return selectionFrame && !selectionFrame->isHidden();
}

// Leaves the other components alone, which lets Ctrl+click add to a selection or take from it.
void ExportComponent::SetSelected(bool selected)
{
    selectionFrame->setVisible(selected);
}

// Walks the canvas's direct children and not its `components` list, so a sibling that is not in
// the list loses its frame too. Under a parent that is no DragWidget nothing is cleared and this
// frame is simply shown.
void ExportComponent::SelectAlone()
{
    if (DragWidget *canvas = Canvas()) {
        for (ExportComponent *other :
            canvas->findChildren<ExportComponent *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != this && other->selectionFrame)
                other->selectionFrame->hide();
    }
    selectionFrame->show();
}

// With rows still deferred, this either leaves a note with the current holder or builds the tree
// on top right away. Without rows or a tree, as in a resize before the rows are taken, it does
// nothing.
void ExportComponent::RaiseTree()
{
    if (Deferred()) {
        if (heldRaises)
            heldRaises->last = this;
        else
            BuildTree(OnTop);
        return;
    }
    if (!tree)
        return;
    tree->raise();
    if (heldRaises)
        heldRaises->Covered();
}

void ExportComponent::RaisePageTree()
{
    if (QWidget *pageTree = PageTree(propertyLayout))
        pageTree->raise();
}

// Takes the first item added to the layout as the page's tree. The controls' trees join the same
// cell later, so the page's own must be added before any of them.
QWidget *ExportComponent::PageTree(const QGridLayout *properties)
{
    if (!properties || properties->count() == 0)
        return nullptr;
    return properties->itemAt(0)->widget();
}

DragWidget *ExportComponent::Canvas() const
{
    return qobject_cast<DragWidget *>(parentWidget());
}

// ---------------------------------------------------------------- the tree

void ExportComponent::CreatePropertyTree()
{
    // An immediate build goes through the same rows as a deferred one, so both ways give the same
    // tree.
    TakeRows();
    BuildTree(OnTop);
}

// Without a pane the rows cannot wait: Deferred discards rows whose pane is null, so they would be
// lost at the first access. The tree is therefore built at once.
void ExportComponent::DeferPropertyTree()
{
    if (!propertyLayout || !propertyLayout->parentWidget()) {
        CreatePropertyTree();
        return;
    }
    TakeRows();
}

// Asking for the tree builds it if need be, but beneath the one on show, so the user sees no
// change. The result is null when no rows were taken.
QTreeWidget *ExportComponent::Tree() const
{
    if (Deferred())
        BuildTree(UnderTopTree);
    return tree;
}

// Captures the widget's current geometry, the type's default values and the channels offered at
// this moment; building later does not ask the server again. The component should have its size
// and position by now.
void ExportComponent::TakeRows()
{
    deferred.reset(new PropertyRows);
    PropertyRows &rows = *deferred;
    rows.pane = propertyLayout ? propertyLayout->parentWidget() : nullptr;
    const QRect rect = geometry();
    // BuildTree takes these four by index for the "Geometry" group, so they must stay first.
    rows.rows = {
        { QStringLiteral("X"), QString::number(rect.x()), true, {} },
        { QStringLiteral("Y"), QString::number(rect.y()), true, {} },
        { QStringLiteral("Width"), QString::number(rect.width()), true, {} },
        { QStringLiteral("Height"), QString::number(rect.height()), true, {} },
    };
    const DesignerControlType *controlType = profile->FindType(type);
    if (!controlType)
        return;
    if (controlType->group) {
        rows.group = controlType->group;
        for (const DesignerPropertyRow &row : controlType->rows) {
            if (row.choices) {
                PropertyRows::Row choiceRow { QString::fromLatin1(row.name), QString(), false, {} };
                // Choices come as one string split at the bars: "a|b|c" gives three items with "a"
                // selected. The row itself has no text, hence hasValue is false.
                choiceRow.combo.Fill(QString::fromLatin1(row.choices).split(QLatin1Char('|')));
                rows.rows.append(choiceRow);
            } else {
                rows.rows.append(
                    { QString::fromLatin1(row.name), QString::fromLatin1(row.value), true, {} });
            }
        }
    }
    rows.channel = controlType->channel;
    if (rows.channel == NoChannel)
        return;
    // Other kinds of channel have one direction and get a fixed label instead of a combo box.
    if (rows.channel == ReadWriteChannel)
        rows.direction.Fill({ QStringLiteral("Read Channel"), QStringLiteral("Write Channel") });
    rows.channels.Fill(ChannelNames());
}

// Rows whose pane has been destroyed are dropped here. The pointer returned is good until the tree
// is built, because BuildTree takes the rows away.
ExportComponent::PropertyRows *ExportComponent::Deferred() const
{
    if (deferred && !deferred->pane)
        deferred.reset();
    return deferred.get();
}

bool ExportComponent::HasRows() const
{
    return tree || Deferred();
}

void ExportComponent::BuildTree(Placement placement) const
{
    // Emptying `deferred` first means that a call made during the build finds nothing deferred and
    // cannot start a second build. The local then keeps the rows alive until the end.
    const std::unique_ptr<PropertyRows> rows = std::move(deferred);
    if (!rows)
        return;
    // Building is how the rows are kept from now on; the component as seen
    // from outside does not change.
    auto *self = const_cast<ExportComponent *>(this);

    // Built inside the pane it is laid out in, and its combo boxes inside its
    // viewport: moving a finished tree or combo box there restyles it anew.
    QWidget *pane = propertyLayout ? propertyLayout->parentWidget() : nullptr;
    tree = new QTreeWidget(pane);
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tree->setColumnCount(2);
    tree->setHeaderLabels({ QStringLiteral("Property"), QStringLiteral("Value") });
    tree->setColumnWidth(0, 135);
    tree->setStyleSheet(QStringLiteral("QTreeView::item { height: 20px;}"));

    auto *geometryRow = new QTreeWidgetItem(tree, { QStringLiteral("Geometry") });
    const int geometryRows = 4;
    for (int i = 0; i < geometryRows; ++i)
        new QTreeWidgetItem(geometryRow, { rows->rows.at(i).name, rows->rows.at(i).value });
    if (rows->group) {
        auto *group = new QTreeWidgetItem(tree, { QString::fromLatin1(rows->group) });
        for (int i = geometryRows; i < rows->rows.size(); ++i) {
            const PropertyRows::Row &row = rows->rows.at(i);
            auto *item = new QTreeWidgetItem(group, { row.name });
            if (row.combo.present)
                AddCombo(item, 1, row.combo.items, row.combo.index);
            // A choice row starts without a text, but SetValue may have given it one since; it is
            // kept in the cell under the combo box.
            if (row.hasValue)
                item->setText(1, row.value);
        }
    }
    if (rows->channel != NoChannel) {
        // Kept in a member because FindRow cannot reach a top-level row.
        channelRow = new QTreeWidgetItem(tree);
        if (rows->direction.present)
            AddCombo(channelRow, 0, rows->direction.items, rows->direction.index);
        else
            channelRow->setText(0, QStringLiteral("Read Channel"));
        AddCombo(channelRow, 1, rows->channels.items, rows->channels.index);
    }

    // Expands the rows that exist now, so it has to follow the last of them.
    tree->expandAll();
    if (propertyLayout) {
        // Given the cell at once and shown now, not when the layout next runs:
        // every later tree would then be laid out and shown with all the trees
        // above it in the pane.
        if (QWidget *pageTree = PageTree(propertyLayout))
            tree->setGeometry(pageTree->geometry());
        // One built only when asked for goes under what the pane shows, where
        // it would be had it been built with its control.
        if (placement == UnderTopTree && pane)
            if (QWidget *top = TopShownWidget(pane, tree))
                tree->stackUnder(top);
        if (pane && pane->isVisible())
            tree->show();
        // All trees share this one cell and overlap, so stacking order decides which the user
        // sees.
        propertyLayout->addWidget(tree, 0, 0);
    }
    if (placement == OnTop)
        tree->raise();
    if (profile->treeTracksMouse)
        tree->setMouseTracking(true);
    // Connected after the rows are filled, or every setText above would run OnRowChanged on a
    // half-built tree.
    connect(tree, &QTreeWidget::itemClicked, self, &ExportComponent::OnItemClicked);
    connect(tree, &QTreeWidget::itemChanged, self, &ExportComponent::OnItemChanged);
    // Carries over a QuietRows that began while the rows were deferred. When it ends, SetRowsQuiet
    // unblocks the tree.
    if (quietRows)
        tree->blockSignals(true);
    RunDueTimers(tree);
    if (rows->hidden)
        tree->hide();
}

QComboBox *ExportComponent::AddCombo(
    QTreeWidgetItem *item, int column, const QStringList &items, int index) const
{
    auto *combo = new QComboBox(tree->viewport());
    combo->addItems(items);
    // Matches the 20px row height of the tree's style sheet.
    if (column == 1)
        combo->setFixedHeight(20);
    tree->setItemWidget(item, column, combo);
    // addItems selects the first item of an empty combo box, so an index of -1, nothing chosen,
    // has to be set again.
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(index);
    return combo;
}

// Builds the tree, unlike Value, since the item it returns has to exist.
QTreeWidgetItem *ExportComponent::Row(const QString &name) const
{
    return FindRow(Tree(), name);
}

QString ExportComponent::Value(const QString &name) const
{
    if (const PropertyRows *rows = Deferred()) {
        const int i = rows->Find(name);
        return i < 0 ? QString() : rows->rows.at(i).value;
    }
    QTreeWidgetItem *row = FindRow(tree, name);
    return row ? row->text(1) : QString();
}

// Acts on deferred rows as QTreeWidgetItem::setText does on built ones: an unchanged text is
// ignored, a new one is stored and then reacted to. The store comes first because OnRowChanged
// reads the rows back through Value.
void ExportComponent::SetValue(const QString &name, const QString &value)
{
    if (PropertyRows *rows = Deferred()) {
        const int i = rows->Find(name);
        if (i < 0)
            return;
        PropertyRows::Row &row = rows->rows[i];
        if (row.hasValue && row.value == value)
            return;
        row.value = value;
        row.hasValue = true;
        // Copies: the reaction may build the tree, which takes the rows.
        const QString changed = row.name;
        if (!quietRows)
            OnRowChanged(changed, QString(value));
        return;
    }
    if (QTreeWidgetItem *row = FindRow(tree, name))
        row->setText(1, value);
}

bool ExportComponent::RowsQuiet() const
{
    // Once there is a tree its own flag decides, so signals blocked directly on the tree count as
    // well.
    return tree ? tree->signalsBlocked() : quietRows;
}

// Sets both, so the state holds whether the rows are deferred, built, or built in between.
void ExportComponent::SetRowsQuiet(bool quiet)
{
    quietRows = quiet;
    if (tree)
        tree->blockSignals(quiet);
}

void ExportComponent::SyncPositionRows()
{
    if (!HasRows())
        return;
    // If the rows reacted, a move from (10, 10) to (50, 60) would lose its y: writing X calls
    // setGeometry with the old Y row, 10, and y() on the next step would then read 10.
    const QuietRows quiet(this);
    SetValue(QStringLiteral("X"), QString::number(x()));
    SetValue(QStringLiteral("Y"), QString::number(y()));
}

// Does not build anything: null means that the rows are still deferred or that the control has no
// such combo box.
QComboBox *ExportComponent::Combo(Choice choice) const
{
    if (!tree)
        return nullptr;
    switch (choice) {
    case StyleChoice: {
        QTreeWidgetItem *row = FindRow(tree, QStringLiteral("style"));
        return row ? qobject_cast<QComboBox *>(tree->itemWidget(row, 1)) : nullptr;
    }
    case DirectionChoice:
        return channelRow ? qobject_cast<QComboBox *>(tree->itemWidget(channelRow, 0)) : nullptr;
    case ChannelChoice:
        return channelRow ? qobject_cast<QComboBox *>(tree->itemWidget(channelRow, 1)) : nullptr;
    }
    return nullptr;
}

// Tree() is called for its effect, because Combo looks at a built tree alone. The choice functions
// further down do without building.
QComboBox *ExportComponent::StyleCombo() const
{
    Tree();
    return Combo(StyleChoice);
}

QComboBox *ExportComponent::DirectionCombo() const
{
    Tree();
    return Combo(DirectionChoice);
}

QComboBox *ExportComponent::ChannelCombo() const
{
    Tree();
    return Combo(ChannelChoice);
}

// Null when the tree is built as well as when the control lacks this choice. Callers then try
// Combo, which answers null in the second case.
ExportComponent::ChoiceItems *ExportComponent::DeferredChoice(Choice choice) const
{
    PropertyRows *rows = Deferred();
    if (!rows)
        return nullptr;
    ChoiceItems *items = nullptr;
    switch (choice) {
    case StyleChoice: {
        const int i = rows->Find(QStringLiteral("style"));
        items = i < 0 ? nullptr : &rows->rows[i].combo;
        break;
    }
    case DirectionChoice:
        items = &rows->direction;
        break;
    case ChannelChoice:
        items = &rows->channels;
        break;
    }
    return items && items->present ? items : nullptr;
}

bool ExportComponent::HasChoice(Choice choice) const
{
    return DeferredChoice(choice) || Combo(choice);
}

// Gives -1 both for a choice that does not exist and for one with nothing selected; HasChoice
// tells the two apart.
int ExportComponent::ChoiceIndex(Choice choice) const
{
    if (const ChoiceItems *items = DeferredChoice(choice))
        return items->index;
    const QComboBox *combo = Combo(choice);
    return combo ? combo->currentIndex() : -1;
}

QString ExportComponent::ChoiceText(Choice choice) const
{
    // value() returns an empty string for index -1, the same as currentText with nothing selected.
    if (const ChoiceItems *items = DeferredChoice(choice))
        return items->items.value(items->index);
    const QComboBox *combo = Combo(choice);
    return combo ? combo->currentText() : QString();
}

void ExportComponent::SetChoiceIndex(Choice choice, int index)
{
    if (ChoiceItems *items = DeferredChoice(choice)) {
        // Any index out of range clears the choice, as QComboBox does: with three items, 3 becomes
        // -1.
        items->index = index >= 0 && index < items->items.size() ? index : -1;
        return;
    }
    if (QComboBox *combo = Combo(choice))
        combo->setCurrentIndex(index);
}

// A text that is not among the items leaves the selection as it is, in both forms.
void ExportComponent::SetChoiceText(Choice choice, const QString &text)
{
    if (ChoiceItems *items = DeferredChoice(choice)) {
        const int index = items->items.indexOf(text);
        if (index > -1)
            items->index = index;
        return;
    }
    if (QComboBox *combo = Combo(choice))
        combo->setCurrentText(text);
}

// Empty means the control has no channel. Otherwise the text is the chosen direction, or the fixed
// label where there is nothing to choose.
QString ExportComponent::Direction() const
{
    if (const PropertyRows *rows = Deferred()) {
        if (rows->channel == NoChannel)
            return QString();
        if (rows->direction.present)
            return ChoiceText(DirectionChoice);
        return QStringLiteral("Read Channel");
    }
    if (!tree || !channelRow)
        return QString();
    if (QComboBox *combo = Combo(DirectionChoice))
        return combo->currentText();
    return channelRow->text(0);
}

void ExportComponent::ChooseChannel(const QString &text)
{
    const ChoiceItems *items = DeferredChoice(ChannelChoice);
    const QComboBox *combo = items ? nullptr : Combo(ChannelChoice);
    if (!items && !combo)
        return;
    const int count = items ? items->items.size() : combo->count();
    // An empty value (a control exported without a channel) stays without one.
    int chosen = -1;
    // The first item that contains the text wins, whatever its case, so "temp" selects "Oven
    // Temp". An empty text is contained in every string and would select the first item. With no
    // match the choice is cleared.
    for (int i = 0; !text.isEmpty() && i < count; ++i) {
        if ((items ? items->items.at(i) : combo->itemText(i)).contains(text, Qt::CaseInsensitive)) {
            chosen = i;
            break;
        }
    }
    SetChoiceIndex(ChannelChoice, chosen);
}
// ---------------------------------------------------------------- editing

void ExportComponent::OnItemClicked(QTreeWidgetItem *item, int column)
{
    // Group titles have children and are skipped. A cell that already holds a widget, a combo box
    // or the open editor, is skipped too, and that covers the channel row.
    if (column != 1 || !item || item->childCount() > 0 || tree->itemWidget(item, 1))
        return;
    // One editor at a time: whatever is still typed in another is dropped here, not stored.
    CloseEditor();
    editor = new QLineEdit;
    editor->setFixedHeight(20);
    const QString name = item->text(0);
    const bool colour = IsColourRow(profile->FindType(type), name);
    if (name != QLatin1String("caption") && !colour)
        editor->setValidator(new QIntValidator(0, 9999, editor));
    if (colour) {
        // One hexadecimal digit is required and up to five more are allowed.
        editor->setInputMask(QStringLiteral("Hhhhhh"));
        editor->setMaxLength(8);
    }
    editor->setText(item->text(1));
    tree->setItemWidget(item, 1, editor);
    editor->setFocus();
    editor->selectAll();
    editedItem = item;
    // A gauge's height follows its width in resizeEvent, so its Height cell does not stay open for
    // typing.
    if (IsGauge(type) && name == QLatin1String("Height")) {
        CloseEditor();
        return;
    }
    if (profile->emptyEditorClosesOnFocusOut)
        editor->installEventFilter(this);
    connect(editor, &QLineEdit::editingFinished, this, &ExportComponent::OnEditingFinished);
}

// Discards the typed text, so a caller that wants it must read it beforehand.
void ExportComponent::CloseEditor()
{
    if (!editor)
        return;
    QLineEdit *closing = editor;
    // Cleared and disconnected before the widget goes: an editor that loses the focus while being
    // removed can signal again, and the handlers must then find no editor.
    editor = nullptr;
    closing->removeEventFilter(this);
    disconnect(closing, nullptr, this, nullptr);
    if (editedItem)
        tree->removeItemWidget(editedItem, 1); // deletes the editor later
    else
        closing->deleteLater();
    editedItem = nullptr;
}

// QLineEdit does not emit editingFinished while its validator finds the text incomplete, and an
// empty number is. Such an editor would stay open after losing the focus, so it is closed here and
// the row keeps its old value.
bool ExportComponent::eventFilter(QObject *watched, QEvent *event)
{
    if (editor && watched == editor && event->type() == QEvent::FocusOut
        && editor->text().isEmpty()) {
        CloseEditor();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Checks that the control, with this one value changed, still ends inside the canvas. On a canvas
// 800 wide, a control 100 wide may have X up to 700, and 701 is refused. Lower bounds for X and Y
// come from the editor's validator, not from here.
bool ExportComponent::Accepts(const QString &row, int value) const
{
    const DesignerControlType *controlType = profile->FindType(type);
    const QWidget *canvas = parentWidget();
    const int canvasWidth = canvas ? canvas->width() : 0;
    const int canvasHeight = canvas ? canvas->height() : 0;
    if (row == QLatin1String("X"))
        return value + width() <= canvasWidth;
    if (row == QLatin1String("Y"))
        return value + height() <= canvasHeight;
    if (row == QLatin1String("Width"))
        return x() + value <= canvasWidth && (!controlType || value >= controlType->minWidth);
    if (row == QLatin1String("Height"))
        return y() + value <= canvasHeight && (!controlType || value >= controlType->minHeight);
    if (type == QLatin1String("cargauge")) {
        if (row == QLatin1String("maximum") || row == QLatin1String("stepsize"))
            return value >= 1;
        // Both marks must lie between the current minimum and maximum, ends included.
        if (row == QLatin1String("lowValue") || row == QLatin1String("highValue"))
            return Value(QStringLiteral("minimum")).toInt() <= value
                && value <= Value(QStringLiteral("maximum")).toInt();
    }
    return true;
}

void ExportComponent::OnEditingFinished()
{
    if (!editor || !editedItem)
        return;
    const QString text = editor->text();
    // CloseEditor resets editedItem, so the row is kept for the write that follows. A refused
    // value leaves the row's text as it was.
    QTreeWidgetItem *row = editedItem;
    // A caption reads as 0 here, which does no harm: Accepts has no rule for that row and returns
    // true.
    const bool accepted = Accepts(row->text(0), text.toInt(nullptr, 10));
    CloseEditor();
    if (accepted)
        row->setText(1, text);
}

// Runs for typed values and for SetValue on a built tree alike, so both end in OnRowChanged, as
// deferred rows do.
void ExportComponent::OnItemChanged(QTreeWidgetItem *item, int)
{
    if (item)
        OnRowChanged(item->text(0), item->text(1));
}

void ExportComponent::OnRowChanged(const QString &name, const QString &value)
{
    if (name == QLatin1String("X") || name == QLatin1String("Y") || name == QLatin1String("Width")
        || name == QLatin1String("Height")) {
        // setGeometry needs all four, so the three unchanged ones come from their rows. Those must
        // agree with the widget, which is why moves and resizes write them back.
        setGeometry(Value(QStringLiteral("X")).toInt(), Value(QStringLiteral("Y")).toInt(),
            Value(QStringLiteral("Width")).toInt(), Value(QStringLiteral("Height")).toInt());
    } else if (name == QLatin1String("minimum") || name == QLatin1String("maximum")
        || name == QLatin1String("stepsize")) {
        ApplyRange();
    } else if (name == QLatin1String("caption")) {
        // A button of a designer without buttons has no preview.
        if (type == QLatin1String("text") || type == QLatin1String("button"))
            if (auto *edit = qobject_cast<QLineEdit *>(preview))
                edit->setText(value);
    }
}

void ExportComponent::ApplyRange()
{
    const int min = Value(QStringLiteral("minimum")).toInt();
    const int max = Value(QStringLiteral("maximum")).toInt();
    const double step = Value(QStringLiteral("stepsize")).toDouble();
    if (type == QLatin1String("cargauge")) {
        // A new range or step resets both marks to the full range. These writes come back to
        // OnRowChanged, which has no case for their names, so there is no recursion.
        SetValue(QStringLiteral("lowValue"), Value(QStringLiteral("minimum")));
        SetValue(QStringLiteral("highValue"), Value(QStringLiteral("maximum")));
        return;
    }
    // A stepsize of 0 (or less) gives no scale: the preview keeps its range.
    if (!(step > 0))
        return;
    auto *slider = qobject_cast<QAbstractSlider *>(preview);
    if (!slider || (type != QLatin1String("slider") && type != QLatin1String("dial")))
        return;
    // The preview counts in steps, rounded to the nearest for values from 0 up: 0 to 100 with a
    // stepsize of 5 becomes 0 to 20.
    slider->setRange(ToInt(min / step + 0.5), ToInt(max / step + 0.5));
    // Divides the range into about ten: 100 / (5 * 10) gives 2. An interval that comes out as 0
    // leaves the choice to QSlider. Widening max to double first keeps the subtraction from
    // overflowing int.
    if (auto *horizontal = qobject_cast<QSlider *>(preview))
        horizontal->setTickInterval(ToInt((double(max) - min) / (step * 10)));
    if (auto *dial = qobject_cast<QDial *>(preview))
        dial->setNotchTarget((double(max) - min) / (step * 20.0));
    slider->setValue(min);
}

// ---------------------------------------------------------------- mouse

void ExportComponent::mousePressEvent(QMouseEvent *event)
{
    // In this mode a press just starts a possible drag; the tree is raised on release.
    if (profile->editing == CanvasEditing::OneAtATime) {
        pressPoint = event->pos();
        CloseEditor();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        pressPoint = event->pos();
        moved = false;
        // Pressing a component that is already selected, without Ctrl, changes nothing, so that a
        // drag can move the whole selection.
        if (event->modifiers() == Qt::ControlModifier) {
            SetSelected(!IsSelected());
            RaisePageTree();
        } else if (!IsSelected()) {
            SelectAlone();
            RaiseTree();
        }
    } else if (event->button() == Qt::RightButton) {
        if (!IsSelected()) {
            SelectAlone();
            RaiseTree();
        }
    }
}

void ExportComponent::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (profile->editing == CanvasEditing::OneAtATime) {
        MoveAlone(event->pos());
        return;
    }
    if (event->modifiers() == Qt::ControlModifier)
        return;
    // pos() is relative to this component, which follows the mouse, so the difference is the
    // distance still to go since the last move and not the total since the press.
    MoveSelection(event->pos() - pressPoint);
}

// Each selected component is held inside the canvas by itself, so their spacing can change at an
// edge. One pixel is left free there: on a canvas 800 wide, a component 100 wide aimed at x 750
// lands on 699.
void ExportComponent::MoveSelection(const QPoint &offset)
{
    DragWidget *canvas = Canvas();
    if (!canvas)
        return;
    const int canvasWidth = canvas->width();
    const int canvasHeight = canvas->height();
    for (ExportComponent *component : canvas->components) {
        if (!component->IsSelected())
            continue;
        QPoint target = component->pos() + offset;
        if (target.x() < 0)
            target.setX(1);
        if (target.y() < 0)
            target.setY(1);
        if (target.x() + component->width() > canvasWidth)
            target.setX(canvasWidth - component->width() - 1);
        if (target.y() + component->height() > canvasHeight)
            target.setY(canvasHeight - component->height() - 1);
        component->move(target);
        // The rows are written on release, not on each step of the drag.
        component->moved = true;
    }
}

void ExportComponent::MoveAlone(const QPoint &mouse)
{
    const QWidget *canvas = parentWidget();
    if (!canvas)
        return;
    QPoint target = mapToParent(mouse) - pressPoint;
    // The axes are tested separately, so a component stopped at the top or bottom edge can still
    // slide sideways.
    if (0 < target.y() && target.y() + height() < canvas->height())
        move(x(), target.y());
    target = mapToParent(mouse) - pressPoint;
    // When the sideways step is refused, the grab point becomes the mouse's present place, so the
    // component follows as soon as the mouse turns back.
    if (0 < target.x() && target.x() + width() < canvas->width())
        move(target.x(), y());
    else
        pressPoint = mouse;
}

void ExportComponent::mouseReleaseEvent(QMouseEvent *)
{
    if (profile->editing == CanvasEditing::OneAtATime) {
        RaiseTree();
        SyncPositionRows();
        return;
    }
    DragWidget *canvas = Canvas();
    if (!canvas)
        return;
    // One component receives the release, but the drag may have moved several, so the whole list
    // is gone through.
    for (ExportComponent *component : canvas->components) {
        if (component->moved)
            component->SyncPositionRows();
        component->moved = false;
    }
}

void ExportComponent::ShowContextMenu(const QPoint &position)
{
    QMenu menu(this);
    QAction *remove = menu.addAction(QStringLiteral("Remove"));
    if (menu.exec(mapToGlobal(position)) == remove)
        RemoveFromPage();
}

void ExportComponent::RemoveFromPage()
{
    // Stays in its canvas's list, hidden; the export skips it.
    hide();
    // The tree may still be built later, when something asks for it, and must then stay hidden.
    if (PropertyRows *rows = Deferred())
        rows->hidden = true;
    else if (tree)
        tree->hide();
    RaisePageTree();
}

void ExportComponent::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(179, 179, 179));
    // A one-pixel outline reaches one pixel beyond the given width and height, so without the -1
    // the right and bottom edges would be clipped.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void ExportComponent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RaiseTree();
    if (IsGauge(type)) {
        const QWidget *canvas = parentWidget();
        // A gauge is a square as wide as the component, at least 150, but cut off at the canvas's
        // lower edge. At y 400 on a canvas 500 high, a width of 120 first gives 150 and then 100.
        int side = width() < 150 ? 150 : width();
        if (canvas && y() + side > canvas->height())
            side = canvas->height() - y();
        // resize can enter this handler again; the second pass arrives at the same side, so the
        // comparison ends it.
        if (size() != QSize(side, side))
            resize(side, side);
    }
    if (!HasRows())
        return;
    // Were the rows to react, going from 100x50 to 200x80 would fail: writing Width would call
    // setGeometry with the old Height row and bring 50 back.
    const QuietRows quiet(this);
    SetValue(QStringLiteral("Width"), QString::number(width()));
    SetValue(QStringLiteral("Height"), QString::number(height()));
}
