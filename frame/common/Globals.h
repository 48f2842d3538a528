// Library-wide state shared by both plug-ins' frame code. Each plug-in links
// its own copy, so the two libraries never see each other's values.
#ifndef KV_GLOBALS_H
#define KV_GLOBALS_H

#include <QByteArray>

#include "KVFaces.h"

class QApplication;
class CExportDialog;
class CAboutDlg;

extern KVHost *g_host;
extern KVHostFunctions *g_hostFunctions;
extern KVWindowManager *g_windowManager;
extern KVItemServer *g_itemServer;
extern KVChannelManager *g_channelManager;
extern QApplication *g_qtApplication;
extern CExportDialog *g_exportDialog;
extern CAboutDlg *g_aboutDialog;

// Model ID from the host's "Model_ID" item, or "" on failure (also when the
// item's text is not one plain folder name).
QByteArray GetModelId();
// False for "", ".", ".." and any text holding a path separator.
bool IsPlainFolderName(const QByteArray &name);
enum class RegistryErrors { Reported, Quiet };
// The host's Plugins folder from the uninstall registry entry, or "". A
// registry failure shows its message box unless told to stay quiet.
QByteArray GetPluginsFolder(RegistryErrors errors = RegistryErrors::Reported);
// The "Fusion" style, then the one application object with pluginsFolder on
// the library path.
void SetUpQt(const QByteArray &pluginsFolder);

#endif // KV_GLOBALS_H
