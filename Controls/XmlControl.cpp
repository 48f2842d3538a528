#include "XmlControl.h"

#include <QFont>
#include <QWidget>

#include <climits>
#include <cstring>

#include "ControlFrame.h"

XmlControl::XmlControl(XmlControlRecord *record)
    : record(record)
{
}

XmlControl::~XmlControl() = default;

bool XmlControl::GetEvent(const char *eventAttributeName)
{
    function.clear();
    module.clear();
    const QByteArray name(eventAttributeName);
    for (const XmlAttr &attr : record->attrs) {
        if (attr.name != name)
            continue;
        const QStringList parts = XmlAttrValue::Split(attr.value);
        module = parts.value(0);
        function = parts.value(1);
        return !module.isEmpty() && !function.isEmpty();
    }
    return false;
}

void XmlControl::RunEvent(const char *eventAttributeName)
{
    if (!GetEvent(eventAttributeName))
        return;
    const QByteArray moduleName = module.toUtf8();
    const QByteArray functionName = function.toUtf8();
    TheControlFrame().RunScriptFunction(moduleName.constData(), functionName.constData());
}

bool XmlControl::HoldsAttribute(const char *attributeName) const
{
    // Runs for every signal of every control a layout builds.
    const size_t length = std::strlen(attributeName);
    for (const XmlAttr &attr : qAsConst(record->attrs)) {
        if (size_t(attr.name.size()) == length
            && std::memcmp(attr.name.constData(), attributeName, length) == 0)
            return true;
    }
    return false;
}

void XmlControl::ShowChannelText(const QByteArray &) { }

namespace {

void ShowBindError(const char *text)
{
    MessageBoxA(TheControlFrame().OwnerWindow(), text, "Error", MB_OK | MB_ICONERROR);
}

// Steps 1 to 3 of the binding; the item they created, or null. Every step
// that needs an object the host did not give is skipped.
KVItem *RegisterNoOpItem(const char *name)
{
    KVItemLists *lists = nullptr;
    KVItemServer *itemServer = TheControlFrame().ItemServer();
    if (!itemServer || itemServer->GetLists(15, &lists) != 0)
        ShowBindError("Could not obtain lists.");
    if (!lists)
        return nullptr;

    KVItem *item = nullptr;
    const int32_t created = lists->CreateItem(0, name, &item);
    KVChannelManager *channelManager = TheControlFrame().ChannelManager();
    if (!channelManager)
        return item;
    if (channelManager->InitChannel(created) != 0)
        ShowBindError("Could not init channel(noOp item).");
    if (item)
        channelManager->CreateChannel(item, 0);
    return item;
}

} // namespace

void BindChannel(const QByteArray &channelName, bool read, KVChannelRecord **channelInfo)
{
    const char *name = channelName.constData();
    KVItem *item = RegisterNoOpItem(name);

    KVHost *host = read ? TheControlFrame().Host() : nullptr;
    if (host) {
        KVChannelRecord *allocated = nullptr;
        if (host->AllocateChannelInfo(name, &allocated, 0) != 0)
            ShowBindError("Could not allocate channel information.");
        else if (allocated && channelInfo)
            *channelInfo = allocated;
    }

    if (item)
        item->Release();
}

namespace ChannelText {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

int LeadingInt(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && IsSpace(text.at(i)))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
        negative = text.at(i++) == '-';
    long long value = 0;
    for (; i < text.size() && IsDigit(text.at(i)); ++i) {
        value = value * 10 + (text.at(i) - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

double LeadingDouble(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && IsSpace(text.at(i)))
        ++i;
    const int start = i;
    if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
        ++i;
    int digits = 0;
    for (; i < text.size() && IsDigit(text.at(i)); ++i)
        ++digits;
    if (i + 1 < text.size() && text.at(i) == '.' && IsDigit(text.at(i + 1))) {
        for (++i; i < text.size() && IsDigit(text.at(i)); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < text.size() && (text.at(i) == 'e' || text.at(i) == 'E')) {
        int j = i + 1;
        if (j < text.size() && (text.at(j) == '+' || text.at(j) == '-'))
            ++j;
        if (j < text.size() && IsDigit(text.at(j))) {
            while (j < text.size() && IsDigit(text.at(j)))
                ++j;
            end = j;
        }
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace ChannelText

namespace XmlAttrValue {

QStringList Split(const QByteArray &value)
{
    return QString::fromUtf8(value).split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

int ToInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double ToDouble(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

int IntPart(const QStringList &parts, int index)
{
    return ToInt(parts.value(index));
}

double DoublePart(const QStringList &parts, int index)
{
    return ToDouble(parts.value(index));
}

QColor ToColour(const QByteArray &value)
{
    const QStringList parts = Split(value);
    return QColor(IntPart(parts, 0), IntPart(parts, 1), IntPart(parts, 2), 255);
}

void MakeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace XmlAttrValue
