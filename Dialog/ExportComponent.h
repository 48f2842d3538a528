// One control placed on a page canvas: a disabled preview of its type, a
// selection frame, a size grip, and the property tree shown in the designer's
// property pane.
#ifndef EXPORT_COMPONENT_H
#define EXPORT_COMPONENT_H

#include "DesignerVariant.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QGridLayout>
#include <QTreeWidget>
#include <QWidget>

#include <memory>

struct DesignerProfile;
class DragWidget;
class QComboBox;
class QFrame;
class QLineEdit;
class QSizeGrip;
class QTreeWidgetItem;

class ExportComponent : public QWidget
{
    Q_OBJECT
public:
    // A component dropped or pasted is the only one selected on its canvas;
    // the import places its components unselected, the others as they are.
    enum Selection { SelectedAlone, Unselected };

    ExportComponent(QWidget *canvas, const QString &type, QGridLayout *propertyLayout,
        DesignerVariant variant = PagesmithDesigner, Selection selection = SelectedAlone);
    ~ExportComponent() override;

    // Builds the property tree in the pane, on top.
    void CreatePropertyTree();
    // Takes the property rows as CreatePropertyTree would, and builds their tree
    // only when it is raised or asked for: a page of thousands of controls
    // otherwise builds, lays out and paints thousands of trees that the page's
    // tree covers. Without a property pane the tree is built at once.
    void DeferPropertyTree();
    // The property tree, built now if it was deferred; null before either call.
    QTreeWidget *Tree() const;

    // While one lives, raising a tree that is not built yet only notes it: a
    // canvas shown for the first time resizes, and so raises, each of its
    // controls. When it ends, the last tree raised is built and on top, as
    // if all had been built, unless Covered() said that a tree was raised
    // over them since.
    class HeldRaises
    {
    public:
        HeldRaises();
        ~HeldRaises();
        HeldRaises(const HeldRaises &) = delete;
        HeldRaises &operator=(const HeldRaises &) = delete;
        void Covered() { last = nullptr; }

    private:
        friend class ExportComponent;
        HeldRaises *outer;
        QPointer<ExportComponent> last;
    };

    // The value cells that are combo boxes. Reading and setting them through
    // these leaves a deferred tree unbuilt.
    enum Choice { StyleChoice, DirectionChoice, ChannelChoice };
    bool HasChoice(Choice choice) const;
    int ChoiceIndex(Choice choice) const;
    QString ChoiceText(Choice choice) const;
    // As QComboBox::setCurrentIndex: an index out of range selects nothing.
    void SetChoiceIndex(Choice choice, int index);
    // As QComboBox::setCurrentText: a text that is no item changes nothing.
    void SetChoiceText(Choice choice, const QString &text);

    bool IsSelected() const;
    void SetSelected(bool selected);
    // Makes this the only selected component of its canvas.
    void SelectAlone();
    void RaiseTree();
    void RaisePageTree();
    // The page's own tree, first in the property pane; null without one.
    static QWidget *PageTree(const QGridLayout *properties);

    // The leaf row called name (column 0), or null. Builds a deferred tree.
    QTreeWidgetItem *Row(const QString &name) const;
    QString Value(const QString &name) const;
    // Sets a row's value with the tree's signals active, as an edit would.
    void SetValue(const QString &name, const QString &value);
    // Sets the "X" and "Y" rows to the position without any reaction.
    void SyncPositionRows();
    // The combo boxes themselves; they build a deferred tree.
    QComboBox *StyleCombo() const;
    QComboBox *DirectionCombo() const;
    QComboBox *ChannelCombo() const;
    // "Read Channel" or "Write Channel" as the channel row shows it; "" without one.
    QString Direction() const;
    // Selects the first channel that contains text, without regard to case.
    void ChooseChannel(const QString &text);
    // Sets the preview from the "minimum", "maximum" and "stepsize" rows as an
    // edit of one of them does.
    void ApplyRange();
    DragWidget *Canvas() const;
    // The older designer's "Remove": hides the component and its tree.
    void RemoveFromPage();
    QWidget *Preview() const { return preview; }

    QFrame *selectionFrame;
    QPoint pressPoint;
    QString type;
    QGridLayout *layout;
    // Guarded: the designer may tear the property pane down before its canvases.
    QPointer<QGridLayout> propertyLayout;
    QLineEdit *editor;
    QTreeWidgetItem *editedItem;

public slots:
    void OnItemChanged(QTreeWidgetItem *item, int column);
    void OnItemClicked(QTreeWidgetItem *item, int column);
    void OnEditingFinished();
    void ShowContextMenu(const QPoint &position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct ChoiceItems;
    struct PropertyRows;
    class QuietRows;

    void CreatePreview();
    void TakeRows();
    // The rows not built into a tree yet; null once built or never taken, and
    // dropped with the pane the tree would have been built in.
    PropertyRows *Deferred() const;
    enum Placement { OnTop, UnderTopTree };
    void BuildTree(Placement placement) const;
    QComboBox *AddCombo(
        QTreeWidgetItem *item, int column, const QStringList &items, int index) const;
    // The built tree's combo box, or null.
    QComboBox *Combo(Choice choice) const;
    // The deferred rows' combo box, or null.
    ChoiceItems *DeferredChoice(Choice choice) const;
    bool HasRows() const;
    bool RowsQuiet() const;
    void SetRowsQuiet(bool quiet);
    // What an edited row changes: the geometry, the preview's range or caption.
    void OnRowChanged(const QString &name, const QString &value);
    bool Accepts(const QString &row, int value) const;
    void CloseEditor();
    void MoveSelection(const QPoint &offset);
    void MoveAlone(const QPoint &mouse);

    const DesignerProfile *profile;
    QWidget *preview;
    QSizeGrip *grip;
    mutable QPointer<QTreeWidget> tree;
    mutable QTreeWidgetItem *channelRow;
    mutable std::unique_ptr<PropertyRows> deferred;
    bool quietRows;
    bool moved;
    static HeldRaises *heldRaises;
};

#endif // EXPORT_COMPONENT_H
