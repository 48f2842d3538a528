#include "DialogTemplates.h"

namespace {

const AFX_DLGITEM kAboutItems[] = { KV_ABOUT_BOX_ITEMS("Plugin Android User Interface") };
const AFX_DLGTEMPLATE kAboutBox = KV_ABOUT_BOX_TEMPLATE(kAboutItems);

const AFX_DLGRESOURCE kAboutBoxResource(kAboutBox);

} // namespace
