/*
 * Holds the fixed data that lets one set of designer classes act as two designers, and the lookups
 * into it. Small tables of palette icons, control types and canvas rectangles come first. The two
 * profiles below them store a pointer and a count for each table rather than a copy, so a table
 * has to stand above the profile that names it and last as long as the program. ProfileOf turns a
 * variant into its profile, whose FindType and CanvasRect then search that profile's own tables by
 * text.
 */
#include "DesignerProfile.h"

namespace {

// ---------------------------------------------------------------- palettes

const PaletteIcon kPagesmithPalette[] = {
    { ":/icon/label.png", 20, { 16, 16 }, "Lable", "text" },
    { ":/icon/edit.png", 32, { 52, 10 }, "TextBox", "editbox" },
    { ":/icon/lcd.png", 32, { 10, 42 }, "LCD number", "lcd" },
    { ":/icon/horizontal_slider.png", 32, { 52, 42 }, "Slider", "slider" },
    { ":/icon/dial.png", 32, { 10, 84 }, "Dial", "dial" },
    { ":/icon/gauge.png", 32, { 52, 84 }, "Gauge", "cargauge" },
};

// A drop is recognised by the icon's position, so no two icons of one palette may share a
// position. The same spot can still mean different types in the two designers: at (10, 42) this
// palette has "button" where the other has "lcd", and at (52, 84) "qmlcargauge" where the other
// has "cargauge".
const PaletteIcon kOlderPalette[] = {
    { ":/icon/label.png", 20, { 16, 16 }, "Lable", "text" },
    { ":/icon/edit.png", 32, { 52, 10 }, "TextBox", "editbox" },
    { ":/icon/button.png", 32, { 10, 42 }, "Button", "button" },
    { ":/icon/horizontal_slider.png", 32, { 52, 42 }, "Slider", "slider" },
    { ":/icon/dial.png", 32, { 10, 84 }, "Dial", "dial" },
    { ":/icon/gauge.png", 32, { 52, 84 }, "Gauge", "qmlcargauge" },
    { ":/icon/lcd.png", 32, { 10, 126 }, "LCD number", "lcd" },
};

// ---------------------------------------------------------------- control types

const DesignerPropertyRow kRangeRows[]
    = { { "minimum", "0", nullptr }, { "maximum", "100", nullptr }, { "stepsize", "1", nullptr } };

// The slider, dial and gauge copy their first rows from kRangeRows, so a change there reaches all
// three, and the slider and dial of the older table as well. A null group goes together with an
// empty row list, as for "editbox" and "lcd".
const DesignerControlType kPagesmithTypes[] = {
    { "text", 150, 35, 34, 24, "Text",
        { { "caption", "Label", nullptr }, { "style", nullptr, "normal|bold" } }, NoChannel },
    { "editbox", 150, 35, 34, 24, nullptr, {}, ReadWriteChannel },
    { "slider", 150, 35, 18, 28, "Slider", { kRangeRows[0], kRangeRows[1], kRangeRows[2] },
        ReadWriteChannel },
    { "dial", 50, 50, 50, 50, "Dial", { kRangeRows[0], kRangeRows[1], kRangeRows[2] },
        ReadWriteChannel },
    { "cargauge", 150, 150, 150, 0, "Car Gauge",
        { kRangeRows[0], kRangeRows[1], kRangeRows[2], { "lowValue", "0", nullptr },
            { "highValue", "100", nullptr } },
        FixedReadChannel },
    { "lcd", 64, 64, 64, 23, nullptr, {}, FixedReadChannel },
};

// The gauge spells out its own range instead of taking kRangeRows: it runs to 220 rather than 100
// and has no "stepsize" row. Its low and high values, 20 and 180, lie inside that range. Rows that
// leave out the fourth value get colour = false.
const DesignerControlType kOlderTypes[] = {
    { "text", 150, 35, 34, 24, "Text",
        { { "caption", "Label", nullptr }, { "style", nullptr, "normal|bold" } }, NoChannel },
    { "editbox", 150, 35, 34, 24, nullptr, {}, ReadWriteChannel },
    { "button", 150, 35, 34, 24, "Button",
        { { "caption", "Button", nullptr }, { "style", nullptr, "normal|bold" } }, NoChannel },
    { "slider", 150, 35, 18, 28, "Slider", { kRangeRows[0], kRangeRows[1], kRangeRows[2] },
        ReadWriteChannel },
    { "dial", 50, 50, 50, 50, "Dial", { kRangeRows[0], kRangeRows[1], kRangeRows[2] },
        ReadWriteChannel },
    { "qmlcargauge", 150, 150, 150, 0, "Gauge",
        { { "style", nullptr, "full|segment" }, { "lowValueColor", "0066FF", nullptr, true },
            { "highValueColor", "cc0000", nullptr, true }, { "caption", "Km/h", nullptr },
            { "numberSize", "8", nullptr }, { "digitalSize", "15", nullptr },
            { "unitSize", "12", nullptr }, { "minimum", "0", nullptr },
            { "maximum", "220", nullptr }, { "lowValue", "20", nullptr },
            { "highValue", "180", nullptr }, { "subDivs", "10", nullptr },
            { "indicatorWidth", "10", nullptr } },
        FixedReadChannel },
    { "lcd", 64, 64, 64, 23, nullptr, {}, FixedReadChannel },
};

// ---------------------------------------------------------------- canvases

const CanvasPlace kAspectRatioPlaces[] = {
    { "1.5", "portrait", { 130, 50, 320, 480 } },
    { "1.5", "landscape", { 50, 130, 480, 320 } },
    { "1.777", "portrait", { 130, 5, 320, 569 } },
    { "1.777", "landscape", { 5, 130, 569, 320 } },
};

// Both places hold the same canvas size, 320 by 480, turned on its side for landscape.
const CanvasPlace kModePlaces[] = {
    { "", "portrait", { 90, 15, 320, 480 } },
    { "", "landscape", { 15, 95, 480, 320 } },
};

// ---------------------------------------------------------------- the profiles

const DesignerProfile kPagesmithProfile {
    PagesmithDesigner, // variant
    DesignerChoice::AspectRatio, // choice
    "Select an aspect ratio for Android UI", // question
    23, // questionPadding
    { "Aspect ratio 1.5", "Aspect ratio 1.777" }, // answers
    1170, // windowWidth
    670, // windowHeight
    { 80, 375, 120 }, // paneWidths
    135, // propertyColumnWidth
    kPagesmithPalette, // palette
    kPagesmithTypes, // types
    kAspectRatioPlaces, // canvasPlaces
    2, // canvasesPerPage
    NewPagePlace::EndOfSection, // newPagePlace
    true, // sectionMenuShowsCanvas
    CanvasEditing::Selection, // editing
    true, // treeTracksMouse
    true, // emptyEditorClosesOnFocusOut
    "Export error.\r\n\nPage name \"", // duplicatePageBefore
    "\" is duplicated.", // duplicatePageAfter
    true, // asksExportMode
    true, // needsModelId
    true, // replacesFolderFiles
    PageFiles::PerOrientation, // pageFiles
    "aspect_ratio", // choiceAttr
    false, // importAppliesRange
};

// Values meet the struct's fields by position, so a field added or moved in DesignerProfile has to
// be added or moved in both profiles. Several neighbours share a type, and swapping two of those
// still compiles; the field names at the line ends are not checked.
const DesignerProfile kOlderProfile {
    OlderDesigner, // variant
    DesignerChoice::Mode, // choice
    "Select a mode for Android UI", // question
    31, // questionPadding
    { "Portrait", "Landscape" }, // answers
    1190, // windowWidth
    600, // windowHeight
    { 100, 300, 140 }, // paneWidths
    155, // propertyColumnWidth
    kOlderPalette, // palette
    kOlderTypes, // types
    kModePlaces, // canvasPlaces
    1, // canvasesPerPage
    NewPagePlace::UnderTopItem, // newPagePlace
    false, // sectionMenuShowsCanvas
    CanvasEditing::OneAtATime, // editing
    false, // treeTracksMouse
    false, // emptyEditorClosesOnFocusOut
    "Export error.\r\n\nPage \"", // duplicatePageBefore
    "\" is duplicated", // duplicatePageAfter
    false, // asksExportMode
    false, // needsModelId
    false, // replacesFolderFiles
    PageFiles::PerPage, // pageFiles
    "mode", // choiceAttr
    true, // importAppliesRange
};

} // namespace

// The profiles are static constants, so a caller may keep the returned reference or its address,
// as DragWidget does for its whole life.
const DesignerProfile &ProfileOf(DesignerVariant variant)
{
    // A value other than OlderDesigner falls to the Pagesmith profile; there is no error result.
    return variant == OlderDesigner ? kOlderProfile : kPagesmithProfile;
}

// The comparison is exact, case included: with the Pagesmith profile "dial" is found, while "Dial"
// and "button" give null. The result points into a static table and must not be deleted.
const DesignerControlType *DesignerProfile::FindType(const QString &type) const
{
    for (const DesignerControlType &entry : types)
        if (type == QLatin1String(entry.type))
            return &entry;
    return nullptr;
}

bool DesignerProfile::CanvasRect(
    const QString &aspectRatio, const QString &orientation, QRect *rect) const
{
    // Both texts have to match. "1.777" with "landscape" gives the rectangle at (5, 130), 569 wide
    // and 320 high; the display text "Landscape" would miss because of its capital letter.
    for (const CanvasPlace &entry : canvasPlaces) {
        if (aspectRatio == QLatin1String(entry.aspectRatio)
            && orientation == QLatin1String(entry.orientation)) {
            *rect = entry.rect;
            return true;
        }
    }
    // On a miss rect keeps whatever it held, so the caller has to look at the result before using
    // it.
    return false;
}
