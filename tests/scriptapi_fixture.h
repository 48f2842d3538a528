// A page of live controls placed in the live-layout table as the page shown,
// for calling the script widget exports directly.
#ifndef SCRIPTAPI_FIXTURE_H
#define SCRIPTAPI_FIXTURE_H

#include <QByteArray>
#include <QList>
#include <QWidget>

#include <vector>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "XmlRecords.h"

class XmlControl;

using AttrList = std::vector<std::pair<const char *, const char *>>;

class ScriptPage
{
public:
    // The page becomes section 0, page 0 of the table, and the position is set there.
    ScriptPage();
    ~ScriptPage();
    ScriptPage(const ScriptPage &) = delete;
    ScriptPage &operator=(const ScriptPage &) = delete;

    // A control made by the control factory from a record of that type.
    XmlControl *Add(const QByteArray &type, AttrList attrs);
    // Shorthand: a control of that type whose only attribute is the id.
    XmlControl *AddWithId(const QByteArray &type, const char *id);
    // A control of class C built directly, whatever the record's type says.
    template <class C> C *AddAs(const QByteArray &type, AttrList attrs)
    {
        C *control = new C(&widget, Record(type, attrs));
        controls.append(control);
        return control;
    }

    // The widget a control is shown through (its display widget or itself).
    template <class C> static auto Shown(XmlControl *control)
    {
        return dynamic_cast<C *>(control)->DisplayWidget();
    }

    QWidget widget;
    QList<XmlControl *> controls;

private:
    XmlControlRecord *Record(const QByteArray &type, AttrList attrs);
    std::list<XmlControlRecord> records;
};

// A text result read into a string and released as a script would.
std::string Take(char *buffer);

// One call on a fresh page holding a single control, and what a reading
// gives afterwards.
struct CallCase
{
    const char *name;
    std::function<void()> call;
    std::function<double()> read;
    double expected;
};

// Runs every case on its own page with one control of the type, attributes
// and the id "w" (first).
void RunCallCases(const QByteArray &type, AttrList attrs, const std::vector<CallCase> &cases);

#endif // SCRIPTAPI_FIXTURE_H
