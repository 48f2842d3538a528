#ifndef HOST_OPTIONS_H
#define HOST_OPTIONS_H

#include <QString>
#include <QStringList>

// The simulator's command line.
struct HostOptions
{
    QString modelId = "DEMO";
    QString documents; // empty: leave XDG_DOCUMENTS_DIR as it is
    QString plugins; // folder of the plug-in libraries
    QString screenshot; // non-empty: headless run that saves the main window and quits
    QStringList run; // commands "menu:index" run after start-up, in order
    int settleMs = 600; // how long the screenshot run lets the windows settle

    // Parses arguments (the program first); false with a message in error (or
    // help requested). Needs no application object.
    bool parse(const QStringList &arguments, QString *error, bool *helpShown);
};

#endif // HOST_OPTIONS_H
