#include "QWinWidget.h"

#include "afxwin.h"
#include "kv_qt_window.h"

#include <QApplication>
#include <QScreen>

QWinWidget::QWinWidget(HWND hParentWnd, QObject *parent, Qt::WindowFlags f)
    : QWidget(nullptr, f)
    , m_parentWindow(nullptr)
    , m_hwnd(nullptr)
{
    // The widget's Qt parent is the widget of the window it lives in.
    (void)parent;
    attach(hParentWnd);
}

QWinWidget::QWinWidget(CWnd *parentWnd, QObject *parent, Qt::WindowFlags f)
    : QWinWidget(parentWnd ? parentWnd->GetSafeHwnd() : nullptr, parent, f)
{
}

QWinWidget::~QWinWidget()
{
    if (IsWindow(m_hwnd))
        DestroyWindow(m_hwnd);
}

void QWinWidget::attach(HWND hParentWnd)
{
    QWidget *host = KvWidgetFromHwnd(hParentWnd);
    if (!host)
        return;
    m_parentWindow = hParentWnd;
    setParent(host, windowFlags() & ~Qt::WindowType_Mask);
    KvWindowParams params;
    params.parent = hParentWnd;
    params.flags = KV_WINDOW_CHILD | KV_WINDOW_DETACH | KV_WINDOW_WANTS_KEYS;
    params.style = WS_CHILD;
    m_hwnd = KvCreateWindow(this, params);
}

HWND QWinWidget::parentWindow() const
{
    return IsWindow(m_parentWindow) ? m_parentWindow : nullptr;
}

void QWinWidget::show()
{
    QWidget::show();
}

void QWinWidget::center()
{
    QWidget *host = KvWidgetFromHwnd(parentWindow());
    const QRect area = host
        ? host->rect()
        : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                            : QRect());
    move(area.center() - rect().center());
}

void QWinWidget::showCentered()
{
    center();
    show();
}
