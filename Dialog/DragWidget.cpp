/*
 * Implements one frame class that plays two parts, chosen by its kind: "drag" is the palette of
 * icons, "drop" a page canvas. A press on an icon packs its picture, hot spot and position into a
 * drag; the canvas that takes the drop reads them back, finds the control type from the position
 * and creates an ExportComponent. The canvas keeps its controls in components, while copyList
 * holds pointers to some of the same objects, so a control being deleted has to leave both lists.
 * pressPoint carries a canvas drag from the press to the moves, and pastePoint carries the place
 * of the next paste from the menu, a copy or the last paste.
 */
#include "DragWidget.h"

#include "DesignerProfile.h"
#include "DesignerPrompts.h"
#include "ExportComponent.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPolygon>
#include <QShortcut>

namespace {

// StartDrag writes this format and dropEvent reads it: the pixmap, the hot spot, then the icon's
// position. A change to the layout has to be made in both.
const char kDragFormat[] = "application/x-dnditemdata";

// Only palette icons and placed controls are taken; anything else is refused.
bool TakesDrag(QDropEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kDragFormat)))
        return true;
    event->ignore();
    return false;
}

// A drag within the canvas moves; one from elsewhere takes the proposed action.
void AcceptDrag(QDropEvent *event, const QWidget *canvas)
{
    // The action is set before the event is accepted, so the source of the drag is told Move
    // whatever it proposed.
    if (event->source() == canvas) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

DragWidget::DragWidget(QWidget *parent, const QString &widgetKind, QGridLayout *properties,
    DesignerVariant designerVariant)
    : QFrame(parent)
    , kind(widgetKind)
    , propertyLayout(properties)
    , menu(nullptr)
    , deleteAction(nullptr)
    , copyAction(nullptr)
    , pasteAction(nullptr)
    , profile(&ProfileOf(designerVariant))
{
    // A kind other than "drop" or "drag" leaves a bare frame. With OneAtATime editing the menu and
    // its actions stay null, which ShowContextMenu checks for.
    if (kind == QLatin1String("drop")) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAcceptDrops(true);
        if (profile->editing == CanvasEditing::Selection) {
            setContextMenuPolicy(Qt::CustomContextMenu);
            // Without a focus policy a click would not give the canvas the keyboard, and
            // keyPressEvent would not see the arrow keys.
            setFocusPolicy(Qt::ClickFocus);
            CreateCanvasMenu();
        }
    } else if (kind == QLatin1String("drag")) {
        CreatePalette();
    }
}

void DragWidget::CreateCanvasMenu()
{
    menu = new QMenu(this);
    copyAction = menu->addAction(QStringLiteral("Copy        Ctrl+C"));
    pasteAction = menu->addAction(QStringLiteral("Paste       Ctrl+V"));
    menu->addSeparator();
    deleteAction = menu->addAction(QStringLiteral("Delete      Del"));
    // The key names in the menu texts are plain text; these separate shortcuts do the work. They
    // answer to the whole window rather than to the focused canvas, so their handlers first check
    // that this canvas is visible.
    auto shortcut = [this](const char *keys) {
        return new QShortcut(
            QKeySequence(QString::fromLatin1(keys)), this, nullptr, nullptr, Qt::WindowShortcut);
    };
    QShortcut *copyKeys = shortcut("Ctrl+C");
    QShortcut *pasteKeys = shortcut("Ctrl+V");
    QShortcut *deleteKeys = shortcut("Del");
    QShortcut *selectAllKeys = shortcut("Ctrl+A");
    connect(this, &QWidget::customContextMenuRequested, this, &DragWidget::ShowContextMenu);
    connect(copyAction, &QAction::triggered, this, &DragWidget::OnCopy);
    connect(copyKeys, &QShortcut::activated, this, &DragWidget::OnCopyShortcut);
    connect(pasteAction, &QAction::triggered, this, &DragWidget::OnPaste);
    connect(pasteKeys, &QShortcut::activated, this, &DragWidget::OnPasteShortcut);
    connect(deleteAction, &QAction::triggered, this, &DragWidget::OnDelete);
    connect(deleteKeys, &QShortcut::activated, this, &DragWidget::OnDeleteShortcut);
    connect(selectAllKeys, &QShortcut::activated, this, &DragWidget::OnSelectAllShortcut);
}

void DragWidget::CreatePalette()
{
    for (const PaletteIcon &icon : profile->palette) {
        auto *label = new QLabel(this);
        label->setPixmap(
            QPixmap(QString::fromLatin1(icon.resource))
                .scaled(icon.size, icon.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The position doubles as the icon's identity in TypeAt, so the labels must not be put
        // under a layout or moved.
        label->move(icon.position);
        label->show();
        label->setAttribute(Qt::WA_DeleteOnClose);
        label->setToolTip(QString::fromLatin1(icon.tooltip));
    }
}

DragWidget::~DragWidget()
{
    // The lists are emptied before the controls are deleted, so during the deletions neither list
    // holds a dangling pointer. copyList is just cleared, because its entries are deleted through
    // components.
    const QList<ExportComponent *> owned = components;
    components.clear();
    copyList.clear();
    qDeleteAll(owned);
    // The actions are the menu's children and go first; deleting the menu first would delete them
    // with it and leave these pointers dangling. For a palette all four are null, which delete
    // ignores.
    delete deleteAction;
    delete copyAction;
    delete pasteAction;
    delete menu;
    close();
}

QString DragWidget::TypeAt(const QPoint &labelPosition, DesignerVariant variant)
{
    // The match is to the exact pixel and within the given designer's own palette: (52, 84) is
    // "cargauge" for one and "qmlcargauge" for the other. No match gives an empty string, which
    // dropEvent takes as nothing to create.
    for (const PaletteIcon &icon : ProfileOf(variant).palette)
        if (icon.position == labelPosition)
            return QString::fromLatin1(icon.type);
    return QString();
}

void DragWidget::RaisePageTree()
{
    if (QWidget *pageTree = ExportComponent::PageTree(propertyLayout))
        pageTree->raise();
}

// ---------------------------------------------------------------- drag and drop

void DragWidget::StartDrag(QMouseEvent *event)
{
    // A press between the icons finds no label and starts no drag.
    auto *label = qobject_cast<QLabel *>(childAt(event->pos()));
    if (!label)
        return;
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    // The hot spot is measured from the icon's corner: a press at (60, 50) on the icon at (52, 42)
    // gives (8, 8). dropEvent subtracts it again so that the control's corner lands where the
    // picture's corner was.
    const QPoint hotSpot = event->pos() - label->pos();

    QByteArray itemData;
    QDataStream stream(&itemData, QIODevice::WriteOnly);
    stream << pixmap << hotSpot << label->pos();
    auto *mimeData = new QMimeData;
    mimeData->setData(QString::fromLatin1(kDragFormat), itemData);

    auto *drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(pixmap);
    drag->setHotSpot(hotSpot);

    QPixmap greyed = pixmap;
    {
        // The inner block ends the painter before the label takes the pixmap, which must not be
        // copied while it is still being painted on.
        QPainter painter(&greyed);
        painter.fillRect(greyed.rect(), QColor(127, 127, 127, 127));
    }
    label->setPixmap(greyed);
    // A canvas takes the action the drag proposes, Move with Shift held; the
    // icon stays in the palette either way, or its control type could not be
    // dragged again.
    DesignerPrompts::runDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // runDrag returns once the drag is over, so the icon stays grey throughout and gets its own
    // picture back here.
    label->show();
    label->setPixmap(pixmap);
}

void DragWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (TakesDrag(event))
        AcceptDrag(event, this);
}

void DragWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (TakesDrag(event))
        AcceptDrag(event, this);
}

void DragWidget::dropEvent(QDropEvent *event)
{
    if (!TakesDrag(event))
        return;
    QByteArray itemData = event->mimeData()->data(QString::fromLatin1(kDragFormat));
    QDataStream stream(&itemData, QIODevice::ReadOnly);
    QPixmap pixmap;
    QPoint hotSpot;
    QPoint labelPosition;
    // Reads in the order StartDrag wrote. If the data is cut short the stream's status is no
    // longer Ok, the type stays empty and no control is added.
    stream >> pixmap >> hotSpot >> labelPosition;
    const QString type
        = stream.status() == QDataStream::Ok ? TypeAt(labelPosition, profile->variant) : QString();
    if (!type.isEmpty())
        AddComponent(type, event->pos() - hotSpot);
    AcceptDrag(event, this);
}

ExportComponent *DragWidget::AddComponent(const QString &type, const QPoint &position)
{
    auto *component = new ExportComponent(this, type, propertyLayout, profile->variant);
    QPoint target = position;
    // A control that would stick out on any side goes to (1, 1) instead of being pushed back to
    // the edge. On a canvas 320 wide, one 150 wide still fits at x = 170, but at x = 180 it would
    // reach 330 and is sent to the corner.
    if (target.x() < 0 || target.y() < 0 || target.x() + component->width() > width()
        || target.y() + component->height() > height())
        target = QPoint(1, 1);
    component->move(target);
    component->CreatePropertyTree();
    component->show();
    components.append(component);
    return component;
}

// ---------------------------------------------------------------- menu and keys

void DragWidget::ShowContextMenu(const QPoint &position)
{
    if (!menu)
        return;
    // Remembered on each opening of the menu. OnPaste adds 20 to both coordinates first, so a
    // paste after a right click at (50, 60) lands at (70, 80).
    pastePoint = position;
    const bool onComponent = childAt(position) != nullptr;
    copyAction->setEnabled(onComponent);
    pasteAction->setEnabled(!onComponent && !copyList.isEmpty());
    deleteAction->setEnabled(onComponent);
    menu->popup(mapToGlobal(position));
}

void DragWidget::OnCopy()
{
    copyList.clear();
    // Pointers are kept, not copies of the values, so a later paste takes the sources as they are
    // by then. Copying with nothing selected empties the list.
    for (ExportComponent *component : components)
        if (component->IsSelected())
            copyList.append(component);
    if (!copyList.isEmpty())
        pastePoint = copyList.first()->pos();
}

void DragWidget::OnCopyShortcut()
{
    if (isVisible())
        OnCopy();
}

void DragWidget::OnPaste()
{
    QList<ExportComponent *> pasted;
    for (ExportComponent *source : copyList) {
        // The point runs on from control to control and from paste to paste. Two controls copied
        // with the first at (40, 40) go to (60, 60) and (80, 80), whatever their distance was, and
        // the next paste begins at (100, 100).
        pastePoint += QPoint(20, 20);
        auto *component = new ExportComponent(this, source->type, propertyLayout, profile->variant);
        // Measured with the source's size, because the new control is not resized until below.
        // After a reset to (1, 1) the next copy goes to (21, 21).
        if (pastePoint.x() + source->width() > width()
            || pastePoint.y() + source->height() > height()) {
            pastePoint = QPoint(1, 1);
        }
        component->move(pastePoint);
        component->resize(source->size());
        component->CreatePropertyTree();
        component->show();
        components.append(component);
        CopyProperties(source, component);
        pastePoint = component->pos();
        pasted.append(component);
    }
    // Selecting waits until the whole list has been pasted.
    for (ExportComponent *component : pasted)
        component->SetSelected(true);
}

void DragWidget::CopyProperties(const ExportComponent *source, ExportComponent *target)
{
    // Position and size are not among the names copied, since OnPaste has already set them.
    auto copyRows = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            target->SetValue(QString::fromLatin1(name), source->Value(QString::fromLatin1(name)));
    };
    // Choices missing on either side are skipped, so the calls at the end can serve types with and
    // without a given choice.
    auto copyChoice = [&](ExportComponent::Choice choice) {
        if (source->HasChoice(choice) && target->HasChoice(choice))
            target->SetChoiceIndex(choice, source->ChoiceIndex(choice));
    };
    const QString &type = source->type;
    if (type == QLatin1String("text")) {
        copyRows({ "caption" });
        copyChoice(ExportComponent::StyleChoice);
        return;
    }
    if (type == QLatin1String("slider") || type == QLatin1String("dial"))
        copyRows({ "minimum", "maximum", "stepsize" });
    if (type == QLatin1String("cargauge"))
        copyRows({ "minimum", "maximum", "stepsize", "lowValue", "highValue" });
    copyChoice(ExportComponent::DirectionChoice);
    copyChoice(ExportComponent::ChannelChoice);
}

void DragWidget::OnPasteShortcut()
{
    if (isVisible() && !copyList.isEmpty())
        OnPaste();
}

void DragWidget::OnDelete()
{
    // The search returns its own list, so deleting a child does not disturb the loop.
    const QList<ExportComponent *> children
        = findChildren<ExportComponent *>(QString(), Qt::FindDirectChildrenOnly);
    for (ExportComponent *component : children) {
        if (!component->IsSelected())
            continue;
        // Both lists drop the pointer before the delete; one left in copyList would be read by the
        // next paste.
        components.removeAll(component);
        copyList.removeAll(component);
        delete component;
    }
}

void DragWidget::OnDeleteShortcut()
{
    if (isVisible())
        OnDelete();
}

void DragWidget::OnSelectAllShortcut()
{
    if (!isVisible())
        return;
    for (ExportComponent *component : components)
        component->SetSelected(true);
    RaisePageTree();
}

void DragWidget::keyPressEvent(QKeyEvent *event)
{
    // Here the base class handles the key, so it can travel on to the parent widget.
    if (kind != QLatin1String("drop") || profile->editing == CanvasEditing::OneAtATime) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    for (ExportComponent *component : components) {
        if (!component->IsSelected())
            continue;
        QPoint position = component->pos();
        // Steps are 10 pixels and stop 1 pixel short of the edge: x = 25 goes to 15, and x = 10 or
        // less goes to 1. To the right, a control 150 wide on a canvas 320 wide stops at 169. Each
        // control is limited on its own, so a group pushed against an edge closes up.
        if (key == Qt::Key_Left)
            position.setX(position.x() > 10 ? position.x() - 10 : 1);
        else if (key == Qt::Key_Up)
            position.setY(position.y() > 10 ? position.y() - 10 : 1);
        else if (key == Qt::Key_Right)
            position.setX(qMin(position.x() + 10, width() - component->width() - 1));
        else if (key == Qt::Key_Down)
            position.setY(qMin(position.y() + 10, height() - component->height() - 1));
        else
            continue;
        component->move(position);
        component->SyncPositionRows();
    }
    // Accepted even when no control moved, so the key goes no further.
    event->accept();
}

// ---------------------------------------------------------------- mouse and paint

void DragWidget::mousePressEvent(QMouseEvent *event)
{
    if (kind == QLatin1String("drag")) {
        StartDrag(event);
        return;
    }
    if (kind != QLatin1String("drop"))
        return;
    if (profile->editing == CanvasEditing::OneAtATime) {
        pressPoint = event->pos();
        RaisePageTree();
        return;
    }
    // A right press must leave the selection alone, because the menu it opens copies and deletes
    // the selected controls.
    if (event->button() != Qt::LeftButton)
        return;
    pressPoint = event->pos();
    RaisePageTree();
    for (ExportComponent *component : components)
        component->SetSelected(false);
}

void DragWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (kind == QLatin1String("drop") && (event->buttons() & Qt::LeftButton))
        MoveCanvas(event->pos());
}

void DragWidget::MoveCanvas(const QPoint &mouse)
{
    const QWidget *frame = parentWidget();
    if (!frame)
        return;
    // The two axes are tried separately, so a canvas stopped on one can still slide along the
    // other. A refused move leaves it where it is rather than at the edge.
    if (profile->editing == CanvasEditing::OneAtATime) {
        QPoint target = mapToParent(mouse) - pressPoint;
        if (0 < target.y() && target.y() + height() < frame->height())
            move(x(), target.y());
        target = mapToParent(mouse) - pressPoint;
        if (0 < target.x() && target.x() + width() < frame->width())
            move(target.x(), y());
        else
            pressPoint = mouse;
        return;
    }
    // Here a move too far is limited, not refused: in a frame 600 wide, a canvas 569 wide dragged
    // to x = 40 is put at 30. The right and bottom limits come last and win if the canvas is
    // larger than the frame.
    QPoint target = mapToParent(mouse) - pressPoint;
    if (target.x() < 0)
        target.setX(1);
    if (target.y() < 0)
        target.setY(1);
    if (target.x() + width() > frame->width())
        target.setX(frame->width() - width() - 1);
    if (target.y() + height() > frame->height())
        target.setY(frame->height() - height() - 1);
    move(target);
}

void DragWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The outline's pen reaches one pixel beyond the given size, so the full width and height
    // would put the right and bottom lines outside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (kind != QLatin1String("drop"))
        return;
    QPolygon dots;
    // Room for at least as many dots as the loops add: 320 by 480 reserves 41 times 61 for 40
    // times 60, so the polygon does not grow while being filled.
    dots.reserve((width() / 8 + 1) * (height() / 8 + 1));
    for (int y = 0; y < height(); y += 8)
        for (int x = 0; x < width(); x += 8)
            dots << QPoint(x, y);
    painter.drawPoints(dots);
}
