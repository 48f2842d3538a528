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

    void CreatePropertyTree();

    bool IsSelected() const;
    void SetSelected(bool selected);
    // Makes this the only selected component of its canvas.
    void SelectAlone();
    void RaiseTree();
    void RaisePageTree();

    // The leaf row called name (column 0), or null.
    QTreeWidgetItem *Row(const QString &name) const;
    QString Value(const QString &name) const;
    // Sets a row's value with the tree's signals active, as an edit would.
    void SetValue(const QString &name, const QString &value);
    // Sets the "X" and "Y" rows to the position without any reaction.
    void SyncPositionRows();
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
    QPointer<QTreeWidget> tree;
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
    void CreatePreview();
    void AddGroupRows();
    void AddChannelRow();
    void FillChannels(QComboBox *combo);
    QComboBox *AddCombo(QTreeWidgetItem *item, int column, const QStringList &items);
    bool Accepts(const QString &row, int value) const;
    void CloseEditor();
    void MoveSelection(const QPoint &offset);
    void MoveAlone(const QPoint &mouse);

    DesignerVariant variant;
    QWidget *preview;
    QSizeGrip *grip;
    QTreeWidgetItem *channelRow;
    bool moved;
};

#endif // EXPORT_COMPONENT_H
