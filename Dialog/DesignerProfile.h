// What sets the two designers apart, chosen once from the variant: wherever
// they differ, the widgets, the export and the import read a field here.
#ifndef DESIGNER_PROFILE_H
#define DESIGNER_PROFILE_H

#include "DesignerVariant.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstddef>
#include <initializer_list>

// The orientations as the user sees them: a page's items in the navigator,
// and the export's modes, which write one or both.
inline const QString kPortrait = QStringLiteral("Portrait");
inline const QString kLandscape = QStringLiteral("Landscape");
inline const QString kBothOrientations = QStringLiteral("Portrait and Landscape");

// A placed control's channel row: none, one whose direction can be chosen, or
// one that always reads.
enum ChannelKind { NoChannel, ReadWriteChannel, FixedReadChannel };

// A row of a control's property tree below its geometry.
struct DesignerPropertyRow
{
    const char *name;
    const char *value;
    // Items of the value cell's combo box, separated by '|'; null for a plain value.
    const char *choices;
    // Six hex digits, typed through a mask rather than as a number.
    bool colour = false;
};

// A control type a designer's palette offers and its import places.
struct DesignerControlType
{
    const char *type;
    int width;
    int height;
    int minWidth;
    int minHeight;
    // The rows' group in the tree; null for a type with no rows of its own.
    const char *group;
    std::initializer_list<DesignerPropertyRow> rows;
    ChannelKind channel;
};

// An icon of the palette: where it sits is how a drop finds its type.
struct PaletteIcon
{
    const char *resource;
    int size;
    QPoint position;
    const char *tooltip;
    const char *type;
};

// Where a page canvas goes in the canvas frame.
struct CanvasPlace
{
    // "" where the designer has no aspect ratio.
    const char *aspectRatio;
    const char *orientation;
    QRect rect;
};

// A fixed table inside a profile.
template <class T> struct ProfileTable
{
    const T *entries;
    std::size_t count;

    template <std::size_t N>
    constexpr ProfileTable(const T (&table)[N])
        : entries(table)
        , count(N)
    {
    }
    const T *begin() const { return entries; }
    const T *end() const { return entries + count; }
};

// What the opening question asks for, and so what the designer keeps of it
// (ExportWidget::aspectRatio): the mode itself ("portrait" or "landscape"),
// or the ratio of an answer "Aspect ratio 1.5", shown as the page's
// "Aspect ratio" row.
enum class DesignerChoice { Mode, AspectRatio };

// Where "+ New Page" puts a page: at the end of the section, opened; or under
// the item at the top of the navigator's view (the section when there is
// none), as it is.
enum class NewPagePlace { EndOfSection, UnderTopItem };

// How controls are handled on a canvas. Selection: clicked to select (Ctrl
// for more), moved together by the mouse or the arrow keys, copied, pasted and
// deleted from the canvas's menu or keys; a drop or a paste selects only
// itself, moves are held within the canvas, and the canvas takes the focus.
// OneAtATime: never selected, each control moved on its own and removed from
// its own menu, which hides it in its canvas's list for the export to skip; a
// move stops where it would leave the canvas (so does a dragged canvas in its
// frame).
enum class CanvasEditing { Selection, OneAtATime };

// The files an export writes and an import reads beside the top file: one per
// page canvas, named by page and orientation, the top file naming each page's
// files of the orientations the export's mode takes; or one per page, the top
// file naming it.
enum class PageFiles { PerOrientation, PerPage };

struct DesignerProfile
{
    DesignerVariant variant;

    // The opening question: its label (then as many blanks) and its items.
    DesignerChoice choice;
    const char *question;
    int questionPadding;
    const char *answers[2];

    // The dialog's window, and the navigator, canvas and property panes' widths.
    int windowWidth;
    int windowHeight;
    int paneWidths[3];
    // The page tree's "Property" column.
    int propertyColumnWidth;

    ProfileTable<PaletteIcon> palette;
    ProfileTable<DesignerControlType> types;
    ProfileTable<CanvasPlace> canvasPlaces;

    // 1: the page's one canvas has the designer's mode. 2: a portrait and a
    // landscape canvas, each with its item under the page's.
    int canvasesPerPage;
    NewPagePlace newPagePlace;
    // Whether the section item's context menu shows the first page's canvas.
    bool sectionMenuShowsCanvas;

    CanvasEditing editing;
    // Whether a control's property tree tracks the mouse.
    bool treeTracksMouse;
    // Whether a row editor left empty closes when it loses the focus.
    bool emptyEditorClosesOnFocusOut;

    // The export's duplicate page error: the text before and after the name.
    const char *duplicatePageBefore;
    const char *duplicatePageAfter;
    // Whether the export asks which orientations to write.
    bool asksExportMode;
    // Whether an export without a Model ID stops (rather than writing the
    // files into the chosen folder itself).
    bool needsModelId;
    // Whether an export into an existing folder replaces its XML files (rather
    // than leaving those it does not write).
    bool replacesFolderFiles;
    PageFiles pageFiles;
    // The top file's attribute that holds what the designer keeps of its choice.
    const char *choiceAttr;

    // Whether an imported range is applied to the preview even when the rows
    // held it already, a dial's notch target then taken in whole steps.
    bool importAppliesRange;

    // The type's entry, or null when the designer does not have it.
    const DesignerControlType *FindType(const QString &type) const;
    // The canvas rectangle for an orientation; false when the table has none.
    bool CanvasRect(const QString &aspectRatio, const QString &orientation, QRect *rect) const;
};

const DesignerProfile &ProfileOf(DesignerVariant variant);

#endif // DESIGNER_PROFILE_H
