// Looking at and working the panel's widgets the way a user would.
#ifndef E2E_SUPPORT_H
#define E2E_SUPPORT_H

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeView>
#include <QWidget>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class PanelProbe
{
public:
    explicit PanelProbe(QWidget *panel = nullptr)
        : panel(panel)
    {
    }

    // The widgets of type T on the page shown.
    template <typename T> QList<T *> Shown() const
    {
        QList<T *> shown;
        for (T *widget : panel->findChildren<T *>()) {
            if (widget->isVisibleTo(panel))
                shown.append(widget);
        }
        return shown;
    }

    template <typename T> T *OnlyShown() const
    {
        const QList<T *> shown = Shown<T>();
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    // The texts of every label on every page.
    QStringList LabelTexts() const
    {
        QStringList texts;
        for (QLabel *label : panel->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    bool Click(const QString &caption) const
    {
        for (QPushButton *button : Shown<QPushButton>()) {
            if (button->text() == caption) {
                button->click();
                return true;
            }
        }
        return false;
    }

    // Picks a page in the navigator.
    bool ShowPage(int section, int page) const
    {
        QTreeView *navigator = panel->findChild<QTreeView *>();
        if (!navigator)
            return false;
        QAbstractItemModel *model = navigator->model();
        const QModelIndex index = model->index(page, 0, model->index(section, 0));
        if (!index.isValid())
            return false;
        emit navigator->clicked(index);
        return true;
    }

    QWidget *panel;
};

#endif // E2E_SUPPORT_H
