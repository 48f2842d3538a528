#include "HostOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

bool HostOptions::parse(const QStringList &arguments, QString *error, bool *helpShown)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tessaro host simulator: loads the plug-ins and shows one menu per plug-in.");
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption modelOption("model-id", "The Model ID item the host offers.", "ID",
                                         modelId);
    const QCommandLineOption documentsOption(
        "documents", "The user's documents folder (sets XDG_DOCUMENTS_DIR; default: the bundled "
                     "demo's).", "DIR");
    const QCommandLineOption pluginsOption(
        "plugins", "Folder of libScriptoraPanel.so and libPagesmithPanel.so (default: ../lib).",
        "DIR");
    const QCommandLineOption screenshotOption(
        "screenshot", "Headless: after start-up and the --run commands, save the main window "
                      "as a PNG and quit.",
        "FILE");
    const QCommandLineOption runOption(
        "run",
        "Menu commands to run after start-up, \"menu:index\" separated by commas; menu is a "
        "plug-in's name, its position (1, 2) or \"Target\" with connect/disconnect; "
        "\"Page:S.P\" clicks page P of section S in the panel's navigator. Without --run the "
        "scripting panel is opened (\"Scriptora Plugin:0\").",
        "COMMANDS");
    const QCommandLineOption settleOption(
        "settle", "Milliseconds the screenshot run waits before grabbing.", "MS",
        QString::number(settleMs));
    parser.addOptions({modelOption, documentsOption, pluginsOption, screenshotOption, runOption,
                       settleOption});

    *helpShown = false;
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (parser.isSet(helpOption)) {
        *helpShown = true;
        *error = parser.helpText();
        return false;
    }
    modelId = parser.value(modelOption);
    documents = parser.value(documentsOption);
    plugins = parser.isSet(pluginsOption)
                  ? parser.value(pluginsOption)
                  : QDir(QCoreApplication::applicationDirPath() + "/../lib").absolutePath();
    screenshot = parser.value(screenshotOption);
    for (const QString &list : parser.values(runOption)) {
        for (const QString &command : list.split(',', Qt::SkipEmptyParts))
            run << command.trimmed();
    }
    bool ok = true;
    settleMs = parser.value(settleOption).toInt(&ok);
    if (!ok || settleMs < 0) {
        *error = "--settle takes a number of milliseconds";
        return false;
    }
    return true;
}
