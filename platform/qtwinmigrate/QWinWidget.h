// A Qt widget that lives inside a window of the system layer, such as a
// framework dialog: the dialog's Qt content is built on it.
#ifndef QWINWIDGET_H
#define QWINWIDGET_H

#include <QWidget>

#include "windows.h"

class CWnd;

class QWinWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QWinWidget(HWND hParentWnd, QObject *parent = nullptr, Qt::WindowFlags f = {});
    explicit QWinWidget(CWnd *parentWnd, QObject *parent = nullptr, Qt::WindowFlags f = {});
    ~QWinWidget() override;

    // The window this widget lives in; null once that window is destroyed.
    HWND parentWindow() const;
    // This widget's own child window handle.
    HWND winHandle() const { return m_hwnd; }

    void show();
    void center();
    void showCentered();

private:
    void attach(HWND hParentWnd);

    HWND m_parentWindow;
    HWND m_hwnd;
};

#endif // QWINWIDGET_H
