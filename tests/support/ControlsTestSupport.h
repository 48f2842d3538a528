// Test doubles for what the controls call outside their folder: the script
// runner, the panel's owner window and the library's host pointers.
#ifndef CONTROLS_TEST_SUPPORT_H
#define CONTROLS_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "MessageBoxRecorder.h"
#include "XmlRecords.h"
#include "windows.h"

struct ScriptCall
{
    QByteArray module;
    QByteArray function;
    bool operator==(const ScriptCall &other) const
    {
        return module == other.module && function == other.function;
    }
};

inline void PrintTo(const ScriptCall &call, std::ostream *os)
{
    *os << call.module.constData() << " " << call.function.constData();
}

// Every RunScriptFunction request since the last clear, in order.
QList<ScriptCall> &RequestedScriptCalls();

// What the frame answers as the panel's owner window (null: no panel).
void SetPanelOwnerWindow(HWND owner);

// What the frame answers as the layout folder.
extern QByteArray g_layoutFolder;

XmlControlRecord MakeRecord(const QByteArray &type,
    std::initializer_list<std::pair<const char *, const char *>> attrs, int x = 10, int y = 20,
    int width = 120, int height = 40);

#endif // CONTROLS_TEST_SUPPORT_H
