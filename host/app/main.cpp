// kvhost: loads the plug-ins the way the host application does and shows them
// in a main window; headless with --screenshot.
#include "HostApp.h"
#include "HostOptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "kv_testing.h"

namespace {

// A headless run cannot answer message boxes: they are written to stderr.
int PrintMessageBox(void *, HWND, const char *text, const char *caption, UINT)
{
    std::fprintf(
        stderr, "kvhost: message box \"%s\": %s\n", caption ? caption : "", text ? text : "");
    return IDOK;
}

// Options that change the process environment have to come before Qt starts.
void ApplyEnvironmentOptions(int argc, char **argv)
{
    bool documentsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        QByteArray documents;
        if (argument == "--documents" && i + 1 < argc)
            documents = argv[i + 1];
        else if (argument.startsWith("--documents="))
            documents = argument.mid(int(sizeof("--documents=") - 1));
        documentsGiven
            = documentsGiven || argument == "--documents" || argument.startsWith("--documents=");
        if (!documents.isEmpty()) {
            const QByteArray absolute
                = QFileInfo(QString::fromLocal8Bit(documents)).absoluteFilePath().toLocal8Bit();
            setenv("XDG_DOCUMENTS_DIR", absolute.constData(), 1);
        }
        if (argument == "--screenshot" || argument.startsWith("--screenshot="))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
#ifdef KV_DEMO_DOCUMENTS
    // Without a documents folder the simulator runs on the bundled demo.
    if (!documentsGiven)
        setenv("XDG_DOCUMENTS_DIR", KV_DEMO_DOCUMENTS, 1);
#endif
}

QStringList Arguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char **argv)
{
    // Read before the GUI starts, so that --help and a wrong option need no display.
    HostOptions options;
    QString message;
    bool helpShown = false;
    if (!options.parse(Arguments(argc, argv), &message, &helpShown)) {
        std::fprintf(helpShown ? stdout : stderr, "%s\n", qPrintable(message));
        return helpShown ? 0 : 2;
    }

    ApplyEnvironmentOptions(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("kvhost");

    if (!options.screenshot.isEmpty())
        KvSetMessageBoxHandler(&PrintMessageBox, nullptr);
    // Without commands the scripting panel opens, as "Load Plugin" does.
    if (options.run.isEmpty())
        options.run << "Scriptora Plugin:0";

    HostApp host(options);
    QString error;
    if (!host.start(&error)) {
        std::fprintf(stderr, "kvhost: no plug-in could be loaded:\n%s\n", qPrintable(error));
        return 1;
    }
    if (!error.isEmpty())
        std::fprintf(stderr, "kvhost: %s\n", qPrintable(error));

    int status = 0;
    for (const QString &command : options.run) {
        QCoreApplication::processEvents();
        if (!host.runCommand(command)) {
            std::fprintf(stderr, "kvhost: no such menu command: %s\n", qPrintable(command));
            status = 2;
        }
    }

    if (!options.screenshot.isEmpty()) {
        QTimer::singleShot(options.settleMs, &app, [&] {
            if (!host.screenshot().save(options.screenshot)) {
                std::fprintf(stderr, "kvhost: cannot write %s\n", qPrintable(options.screenshot));
                status = 1;
            }
            QCoreApplication::exit(status);
        });
    }
    const int loopResult = app.exec();
    return status ? status : loopResult;
}
