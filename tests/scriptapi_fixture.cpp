#include "scriptapi_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ControlFactory.h"
#include "LiveLayout.h"
#include "XmlControl.h"
#include "afxwin.h"

// The module state the exports switch to (the plug-in defines its own).
KV_DEFINE_MODULE_STATE("ScriptApiTest")

ScriptPage::ScriptPage()
{
    widget.resize(630, 700);
    g_sectionPageTable = { { &controls } };
    g_currentSectionIndex = 0;
    g_currentPageIndex = 0;
}

ScriptPage::~ScriptPage()
{
    g_sectionPageTable.clear();
    qDeleteAll(controls);
}

XmlControlRecord *ScriptPage::Record(const QByteArray &type, AttrList attrs)
{
    XmlControlRecord record;
    record.x = 10;
    record.y = 10;
    record.width = 120;
    record.height = 40;
    record.type = type;
    for (const auto &attr : attrs)
        record.attrs.append({ QByteArray(attr.first), QByteArray(attr.second) });
    records.push_back(record);
    return &records.back();
}

XmlControl *ScriptPage::Add(const QByteArray &type, AttrList attrs)
{
    XmlControl *control = CreateControl(&widget, Record(type, attrs), nullptr);
    EXPECT_NE(control, nullptr) << type.constData();
    if (control)
        controls.append(control);
    return control;
}

XmlControl *ScriptPage::AddWithId(const QByteArray &type, const char *id)
{
    return Add(type, { { "id", id } });
}

std::string Take(char *buffer)
{
    EXPECT_NE(buffer, nullptr);
    if (!buffer)
        return std::string();
    std::string text(buffer);
    std::free(buffer);
    return text;
}

void RunCallCases(const QByteArray &type, AttrList attrs, const std::vector<CallCase> &cases)
{
    attrs.insert(attrs.begin(), { "id", "w" });
    for (const CallCase &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPage page;
        page.Add(type, attrs);
        c.call();
        EXPECT_EQ(c.read(), c.expected);
    }
}
