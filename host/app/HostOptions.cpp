/*
 * Turns the command line into the fields of HostOptions without needing a display or an
 * application object. The fields' initial values serve as the defaults of the model and settle
 * options, so an absent option leaves them unchanged. Help takes the same false return as an
 * error, with its text in error, and only helpShown tells the two apart.
 */
#include "HostOptions.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The folder of the running executable, read before any application object
// exists.
QString ExecutableFolder()
{
    // On Linux /proc/self/exe links to the running binary. Following the link gives the binary's
    // real folder even when it was started through a symbolic link.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        .absolutePath();
}

// The usage line names the program through the application object. The
// options are read before the GUI starts, so a core application, which needs
// no display, stands in while the text is made.
QString HelpText(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (QCoreApplication::instance())
        return parser.helpText();
    // QCoreApplication keeps references to argc and argv, so program, argc and argv are declared
    // before core and outlive it. core is gone on return, which leaves the caller free to create
    // its own application object.
    QByteArray program = arguments.value(0, QStringLiteral("kvhost")).toLocal8Bit();
    int argc = 1;
    char *argv[] = { program.data(), nullptr };
    QCoreApplication core(argc, argv);
    return parser.helpText();
}

} // namespace

bool HostOptions::parse(const QStringList &arguments, QString *error, bool *helpShown)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tessaro host simulator: loads the plug-ins and shows one menu per plug-in.");
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption modelOption(
        "model-id", "The Model ID item the host offers.", "ID", modelId);
    const QCommandLineOption documentsOption("documents",
        "The user's documents folder (sets XDG_DOCUMENTS_DIR; default: the bundled "
        "demo's).",
        "DIR");
    const QCommandLineOption pluginsOption("plugins",
        "Folder of libScriptoraPanel.so and libPagesmithPanel.so (default: ../lib).", "DIR");
    const QCommandLineOption screenshotOption("screenshot",
        "Headless: after start-up and the --run commands, save the main window "
        "as a PNG and quit.",
        "FILE");
    const QCommandLineOption runOption("run",
        "Menu commands to run after start-up, \"menu:index\" separated by commas; menu is a "
        "plug-in's name, its position (1, 2) or \"Target\" with connect/disconnect; "
        "\"Page:S.P\" clicks page P of section S in the panel's navigator. Without --run the "
        "scripting panel is opened (\"Scriptora Plugin:0\").",
        "COMMANDS");
    const QCommandLineOption settleOption("settle",
        "Milliseconds the screenshot run waits before grabbing.", "MS", QString::number(settleMs));
    parser.addOptions(
        { modelOption, documentsOption, pluginsOption, screenshotOption, runOption, settleOption });

    *helpShown = false;
    // parse() reports errors to the caller, whereas process() would print them and end the process
    // itself.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // addHelpOption() also defines help-all, which is not one of the names of the option it
    // returns and so is asked for separately.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        *helpShown = true;
        *error = HelpText(parser, arguments);
        return false;
    }
    modelId = parser.value(modelOption);
    documents = parser.value(documentsOption);
    plugins = parser.isSet(pluginsOption) ? parser.value(pluginsOption)
                                          : QDir(ExecutableFolder() + "/../lib").absolutePath();
    screenshot = parser.value(screenshotOption);
    // The option may be repeated, and order is kept: --run "Target:connect, Page:1.0" --run "1:0"
    // gives three commands, with the space after the comma trimmed.
    for (const QString &list : parser.values(runOption)) {
        for (const QString &command : list.split(',', Qt::SkipEmptyParts))
            run << command.trimmed();
    }
    // Text that is not a whole number, and negative values, are refused; 0 is allowed.
    bool ok = true;
    settleMs = parser.value(settleOption).toInt(&ok);
    if (!ok || settleMs < 0) {
        *error = "--settle takes a number of milliseconds";
        return false;
    }
    return true;
}
