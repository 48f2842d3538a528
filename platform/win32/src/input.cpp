#include "window_table.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <mutex>

namespace kvwin {
namespace {

struct KeyPair
{
    int qtKey;
    WORD vk;
};

// Keys whose virtual-key code is not their Latin letter or digit.
const KeyPair kKeys[] = {
    { Qt::Key_Backspace, VK_BACK },
    { Qt::Key_Tab, VK_TAB },
    { Qt::Key_Backtab, VK_TAB },
    { Qt::Key_Return, VK_RETURN },
    { Qt::Key_Enter, VK_RETURN },
    { Qt::Key_Shift, VK_SHIFT },
    { Qt::Key_Control, VK_CONTROL },
    { Qt::Key_Alt, VK_MENU },
    { Qt::Key_Escape, VK_ESCAPE },
    { Qt::Key_Space, VK_SPACE },
    { Qt::Key_PageUp, VK_PRIOR },
    { Qt::Key_PageDown, VK_NEXT },
    { Qt::Key_End, VK_END },
    { Qt::Key_Home, VK_HOME },
    { Qt::Key_Left, VK_LEFT },
    { Qt::Key_Up, VK_UP },
    { Qt::Key_Right, VK_RIGHT },
    { Qt::Key_Down, VK_DOWN },
    { Qt::Key_Insert, VK_INSERT },
    { Qt::Key_Delete, VK_DELETE },
    { Qt::Key_Pause, 0x13 },
    { Qt::Key_CapsLock, 0x14 },
    { Qt::Key_Meta, 0x5B },
    { Qt::Key_Menu, 0x5D },
    { Qt::Key_Print, 0x2C },
    { Qt::Key_NumLock, 0x90 },
    { Qt::Key_ScrollLock, 0x91 },
    { Qt::Key_Semicolon, 0xBA },
    { Qt::Key_Colon, 0xBA },
    { Qt::Key_Equal, 0xBB },
    { Qt::Key_Plus, 0xBB },
    { Qt::Key_Comma, 0xBC },
    { Qt::Key_Less, 0xBC },
    { Qt::Key_Minus, 0xBD },
    { Qt::Key_Underscore, 0xBD },
    { Qt::Key_Period, 0xBE },
    { Qt::Key_Greater, 0xBE },
    { Qt::Key_Slash, 0xBF },
    { Qt::Key_Question, 0xBF },
    { Qt::Key_QuoteLeft, 0xC0 },
    { Qt::Key_AsciiTilde, 0xC0 },
    { Qt::Key_BracketLeft, 0xDB },
    { Qt::Key_BraceLeft, 0xDB },
    { Qt::Key_Backslash, 0xDC },
    { Qt::Key_Bar, 0xDC },
    { Qt::Key_BracketRight, 0xDD },
    { Qt::Key_BraceRight, 0xDD },
    { Qt::Key_Apostrophe, 0xDE },
    { Qt::Key_QuoteDbl, 0xDE },
};

int QtKeyFromVirtualKey(WORD vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    if (vk >= 0x60 && vk <= 0x69)
        return Qt::Key_0 + (vk - 0x60);
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + (vk - VK_F1);
    for (const KeyPair &pair : kKeys) {
        if (pair.vk == vk)
            return pair.qtKey;
    }
    return Qt::Key_unknown;
}

// Modifier keys pressed by SendInput and not yet released.
Qt::KeyboardModifiers g_injectedModifiers;

Qt::KeyboardModifier ModifierOf(WORD vk)
{
    switch (vk) {
    case VK_SHIFT:
        return Qt::ShiftModifier;
    case VK_CONTROL:
        return Qt::ControlModifier;
    case VK_MENU:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

QString TextOfKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return QString();
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        const QChar letter(qtKey);
        return (modifiers & Qt::ShiftModifier) ? QString(letter) : QString(letter.toLower());
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Space)
        return QString(QChar(qtKey));
    if (qtKey == Qt::Key_Return)
        return QStringLiteral("\r");
    if (qtKey == Qt::Key_Tab)
        return QStringLiteral("\t");
    return QString();
}

bool g_injecting = false;

QPointer<QWidget> KeyTarget()
{
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return KvWidgetFromHwnd(GetFocus());
}

void DeliverKey(WORD vk, bool up)
{
    QPointer<QWidget> target = KeyTarget();
    const int qtKey = QtKeyFromVirtualKey(vk);
    const Qt::KeyboardModifier modifier = ModifierOf(vk);
    if (modifier != Qt::NoModifier && !up)
        g_injectedModifiers |= modifier;
    const Qt::KeyboardModifiers modifiers = g_injectedModifiers;
    if (modifier != Qt::NoModifier && up)
        g_injectedModifiers &= ~Qt::KeyboardModifiers(modifier);
    if (!target)
        return;
    QKeyEvent event(up ? QEvent::KeyRelease : QEvent::KeyPress, qtKey, modifiers, 0, vk, 0,
        TextOfKey(qtKey, modifiers));
    g_injecting = true;
    QApplication::sendEvent(target, &event);
    g_injecting = false;
}

// Turns the key events of the layer's widgets into key messages and hands
// them to the hooks, as if each were taken off the thread's queue; Qt then
// delivers the event as usual.
class KeyTranslator : public QObject
{
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !object->isWidgetType())
            return false;
        QWidget *widget = static_cast<QWidget *>(object);
        if (isPropagation(widget, event))
            return false;
        remember(widget, event);
        const HWND hwnd = KvWindowOfWidget(widget);
        if (!hwnd)
            return false;
        translate(hwnd, static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    // An event the focus widget ignored travels up through its parents; it is
    // one key message all the same.
    bool isPropagation(QWidget *widget, QEvent *event) const
    {
        if (event != m_lastEvent || event->type() != m_lastType || !m_lastReceiver)
            return false;
        return widget->isAncestorOf(m_lastReceiver);
    }

    void remember(QWidget *widget, QEvent *event)
    {
        m_lastEvent = event;
        m_lastType = event->type();
        m_lastReceiver = widget;
    }

    void translate(HWND hwnd, QKeyEvent *key)
    {
        const bool up = key->type() == QEvent::KeyRelease;
        const bool alt = key->modifiers() & Qt::AltModifier;
        const WORD vk = key->nativeVirtualKey() && g_injecting
            ? WORD(key->nativeVirtualKey())
            : KvVirtualKeyFromQtKey(key->key(), unsigned(key->modifiers()));
        MSG msg;
        msg.hwnd = hwnd;
        msg.message = alt ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
        msg.wParam = vk;
        LPARAM flags = 1;
        if (alt)
            flags |= LPARAM(1) << 29;
        if (key->isAutoRepeat() || up)
            flags |= LPARAM(1) << 30;
        if (up)
            flags |= LPARAM(1) << 31;
        msg.lParam = LPARAM(DWORD(flags));
        msg.time = DWORD(QDateTime::currentMSecsSinceEpoch());
        const QPoint cursor = QCursor::pos();
        msg.pt = POINT { cursor.x(), cursor.y() };
        if (g_injecting)
            SetInjectedMessage(&msg);
        RunGetMessageHooks(&msg, PM_REMOVE);
        SetInjectedMessage(nullptr);
    }

    QEvent *m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    QPointer<QWidget> m_lastReceiver;
};

std::once_flag g_translatorOnce;

} // namespace

void InstallKeyTranslation()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    std::call_once(g_translatorOnce, [app] {
        auto *translator = new KeyTranslator;
        translator->setParent(app);
        app->installEventFilter(translator);
    });
}

} // namespace kvwin

using namespace kvwin;

WORD KvVirtualKeyFromQtKey(int qtKey, unsigned qtModifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return WORD(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (qtModifiers & Qt::KeypadModifier) ? WORD(0x60 + (qtKey - Qt::Key_0)) : WORD(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return WORD(VK_F1 + (qtKey - Qt::Key_F1));
    for (const KeyPair &pair : kKeys) {
        if (pair.qtKey == qtKey)
            return pair.vk;
    }
    return 0;
}

extern "C" UINT SendInput(UINT cInputs, LPINPUT pInputs, int cbSize)
{
    if (!pInputs || cbSize != int(sizeof(INPUT)))
        return 0;
    QCoreApplication *app = QCoreApplication::instance();
    UINT inserted = 0;
    for (UINT i = 0; i < cInputs; ++i) {
        const INPUT &input = pInputs[i];
        if (input.type != INPUT_KEYBOARD)
            continue;
        if (!app)
            break;
        const WORD vk = input.ki.wVk;
        const bool up = input.ki.dwFlags & KEYEVENTF_KEYUP;
        InstallKeyTranslation();
        QMetaObject::invokeMethod(
            app, [vk, up] { DeliverKey(vk, up); }, Qt::QueuedConnection);
        ++inserted;
    }
    return inserted;
}
