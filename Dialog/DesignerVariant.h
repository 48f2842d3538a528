// The two designers built from the same classes: PagesmithPanel's, and the
// older one inside ScriptoraPanel (one orientation, one canvas per page).
#ifndef DESIGNER_VARIANT_H
#define DESIGNER_VARIANT_H

enum DesignerVariant {
    PagesmithDesigner,
    OlderDesigner,
};

#endif // DESIGNER_VARIANT_H
