// The export generator on tables of its own: what a row becomes in the
// header, and the rows it refuses instead of expanding them into something
// else or leaving them out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// What one run of the generator left behind. An empty output means that the file was not written
// or holds nothing.
struct ToolRun
{
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs the real generator as a separate process on small tables written to a temporary folder,
// which is new for each test.
class ExportTablesTest : public ::testing::Test
{
protected:
    // Opening for writing empties an existing file, so the loops below can reuse one name for
    // every case. The file is closed when the function returns, so the text is on disk before the
    // generator starts.
    QString Write(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // outputPath only says where to look for the result; the arguments must name the same path for
    // the tool. The old file is removed first, or a refused run would appear to have produced the
    // output of the run before it.
    ToolRun Generate(const QStringList &arguments, const QString &outputPath)
    {
        QFile::remove(outputPath);
        QProcess tool;
        tool.start(QStringLiteral(KV_EXPORT_NAMES), arguments);
        // Blocks for up to 30 seconds; the exit code and the error text are complete only once the
        // process has ended.
        EXPECT_TRUE(tool.waitForFinished(30000));
        ToolRun run;
        run.exitCode = tool.exitCode();
        run.errors = QString::fromUtf8(tool.readAllStandardError());
        QFile output(outputPath);
        if (output.open(QIODevice::ReadOnly))
            run.output = QString::fromUtf8(output.readAll());
        return run;
    }

    // The table's file name matters: TableItemExports.table yields the macro TABLE_ITEM_EXPORTS,
    // and error messages begin with the table's path.
    ToolRun Header(
        const QByteArray &table, const QString &name = QStringLiteral("TableItemExports.table"))
    {
        const QString header = dir.filePath(QStringLiteral("Rows.h"));
        return Generate({ QStringLiteral("header"), Write(name, table), header }, header);
    }

    QTemporaryDir dir;
};

// The rows cover each lookup word: item, first and every become ITEM_MATCH, FIRST_MATCH and
// EVERY_MATCH, while the family "any" gives GENERIC with AnyFamily. Continuation lines are joined
// by a single space whatever their indent, even after an open bracket, and a comment between them
// does not end the row. The carriage return at the end of the last row must not reach the macro.
TEST_F(ExportTablesTest, RowsBecomeOneMacroNamedAfterTheTableInTheirOrder)
{
    const ToolRun run
        = Header("# a comment\n"
                 "\n"
                 "TableItemText  Table item  Text (int row, int column)  item->text()\n"
                 "   # a comment between a row and its continuation\n"
                 "TableSetItem   Table first Void (int row, int column, ScriptText text)\n"
                 "    ScriptApi::PlaceItem(w, row,\n"
                 "\tcolumn, text)\n"
                 "TableSetSelectionMode Table every Void (int mode) w->setSelectionMode(\n"
                 "        QAbstractItemView::SelectionMode(mode))\n"
                 "IsEnabled      any   first Bool ()  w->isEnabled()\r\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString expected
        = QStringLiteral("#define TABLE_ITEM_EXPORTS(X) \\\n"
                         "    X(TableItemText, (int row, int column), Text, ITEM_MATCH, "
                         "TableFamily, item->text()) \\\n"
                         "    X(TableSetItem, (int row, int column, ScriptText text), Void, "
                         "FIRST_MATCH, TableFamily, "
                         "ScriptApi::PlaceItem(w, row, column, text)) \\\n"
                         "    X(TableSetSelectionMode, (int mode), Void, EVERY_MATCH, TableFamily, "
                         "w->setSelectionMode( QAbstractItemView::SelectionMode(mode))) \\\n"
                         "    X(IsEnabled, (), Bool, GENERIC, AnyFamily, w->isEnabled())\n");
    // Only the macro is compared, so the text the generator puts around it may change freely.
    EXPECT_TRUE(run.output.contains(expected)) << run.output.toStdString();
}

// Each bad row stops the generator with its file and line, and no header is
// written for the build to compile.
TEST_F(ExportTablesTest, RefusesAMalformedRowNamingItsLine)
{
    const QByteArray good = "TextClear Text first Void () w->clear()\n";
    // Each case breaks one rule. The comma rule matters because the action becomes a macro
    // argument: in "w->clear(), w->setNum(a)" the preprocessor would split at the outer comma and
    // pass one argument too many, whereas commas inside round brackets do not split.
    const struct
    {
        QByteArray row;
        const char *message;
    } cases[] = {
        { "TextSetText Text frist Void (ScriptText text) w->setText(text)",
            "the lookup is not first, every or item" },
        { "TextIndent Text first Float () w->indent()",
            "the result is not Void, Bool, Int, Double or Text" },
        { "TextSetText Text first (ScriptText text) w->setText(text)",
            "a row needs a name, a family, a lookup and a result before its parameters" },
        { "TextSetMargin Text first Void (int pixels w->setMargin(pixels)",
            "the parameters are not a closed (...) list" },
        { "TextSetMargin Text first Void int pixels w->setMargin(pixels)",
            "the parameters are not a closed (...) list" },
        { "Text-Margin Text first Int () w->margin()", "the export name is not an identifier" },
        { "TextMargin Text first Int ()", "the row has no action" },
        { "TextSetNum Text first Void (double a) w->clear(), w->setNum(a)",
            "the action has a comma outside brackets" },
        { "TextSetNum Text first Void (double a) w->setNum(a", "the action leaves a bracket open" },
        { "TextSetNum Text first Void (double a) w->setNum(a))",
            "the action closes a bracket it did not open" },
        { "TextIndent Text every Int () w->indent()", "a row acting on every match has no result" },
        { "IsHidden any every Void () w->hide()", "a row of any family looks up the first match" },
        { "TextClear Text first Void () w->clear()", "TextClear has a row already" },
    };
    for (const auto &c : cases) {
        const ToolRun run
            = Header("# text label\n" + good + c.row + "\n", QStringLiteral("Text.table"));
        EXPECT_EQ(run.exitCode, 1) << c.row.constData();
        // The whole error text is compared, so a second message about the same row would fail the
        // test.
        EXPECT_EQ(
            run.errors.trimmed(), dir.filePath(QStringLiteral("Text.table")) + ":3: " + c.message)
            << c.row.constData();
        EXPECT_TRUE(run.output.isEmpty()) << c.row.constData();
    }

    const ToolRun orphan = Header("    w->clear()\n", QStringLiteral("Text.table"));
    EXPECT_EQ(orphan.exitCode, 1);
    EXPECT_EQ(orphan.errors.trimmed(),
        dir.filePath(QStringLiteral("Text.table")) + ":1: a continued line comes before any row");
}

// The version script takes every table: a name two of them hold, or one an
// entry point has, would be one symbol with two definitions.
TEST_F(ExportTablesTest, VersionScriptRefusesANameExportedTwice)
{
    const QString map = dir.filePath(QStringLiteral("plugin.map"));
    // This table stays the same for all runs and comes first on the command line, so a clash is
    // reported against the second table, at the line that repeats the name.
    const QString first
        = Write(QStringLiteral("A.table"), "TextClear Text first Void () w->clear()\n");
    // HostReady stands in neither table before the second case adds it; the generator knows it as
    // an entry point, so a single row is enough to clash.
    const struct
    {
        QByteArray table;
        QString message;
    } cases[] = {
        { "# the same name\nTextClear Button first Void () w->clear()\n",
            QStringLiteral(":2: TextClear is exported already") },
        { "HostReady Text first Void () w->clear()\n",
            QStringLiteral(":1: HostReady is exported already") },
    };
    for (const auto &c : cases) {
        const QString second = Write(QStringLiteral("B.table"), c.table);
        const ToolRun run = Generate({ QStringLiteral("scriptora"), map, first, second }, map);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.trimmed(), second + c.message);
    }

    // The first table alone is accepted, which shows that the refusals above came from the second
    // one.
    const ToolRun run = Generate({ QStringLiteral("scriptora"), map, first }, map);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("    HostReady;\n")));
    // The table's name closes the exported list, and "local: *" then hides every symbol not listed
    // before it.
    EXPECT_TRUE(run.output.endsWith(QStringLiteral("    TextClear;\n  local:\n    *;\n};\n")));
}

} // namespace
