// Table view and table item exports: header labels, the every-match and
// filtered setters, sorting, cell addressing and the items they create.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include <climits>

#include "TableExports.h"
#include "TableItemExports.h"
#include "XmlQTable.h"
#include "scriptapi_fixture.h"

namespace {

QTableWidget *Table(XmlControl *control)
{
    return ScriptPage::Shown<XmlQTable>(control);
}

QString HeaderText(QTableWidget *table, int column)
{
    QTableWidgetItem *item = table->horizontalHeaderItem(column);
    return item ? item->text() : QStringLiteral("<none>");
}

TEST(TableExports, HorizontalHeaderLabels)
{
    const struct
    {
        const char *labels;
        QStringList expected;
    } cases[] = {
        { "Name;Value", { "Name", "Value", "<none>" } },
        { "a;b;c;d", { "a", "b", "c" } },
        { "a;;c", { "a", "", "c" } },
        { "Name;", { "Name", "", "<none>" } },
        { "", { "", "<none>", "<none>" } },
        { " x ; y", { " x ", " y", "<none>" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.labels);
        ScriptPage page;
        QTableWidget *table = Table(page.AddWithId("table", "t"));
        TableSetHorizontalHeaderLabels("t", "Name;Value");
        EXPECT_EQ(table->columnCount(), 0);
        TableSetColumnCount("t", 3);
        TableSetHorizontalHeaderLabels("t", c.labels);
        QStringList shown;
        for (int column = 0; column < 3; ++column)
            shown << HeaderText(table, column);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->rowCount(), 0);
    }
}

TEST(TableExports, VerticalHeaderLabelsAreReadAsItems)
{
    ScriptPage page;
    page.AddWithId("table", "t");
    TableSetRowCount("t", 2);
    TableSetColumnCount("t", 2);
    TableSetVerticalHeaderLabels("t", "first;second");
    TableSetHorizontalHeaderLabels("t", "A;B");
    EXPECT_EQ(Take(TableItemText("t", 1, -1)), "second");
    EXPECT_EQ(Take(TableItemText("t", -1, 0)), "A");
}

TEST(TableExports, EveryMatchAndFirstMatchOnTwoTables)
{
    ScriptPage page;
    QTableWidget *first = Table(page.AddWithId("table", "t"));
    QTableWidget *second = Table(page.AddWithId("table", "t"));
    QTableWidget *other = Table(page.AddWithId("table", "u"));
    first->setSelectionMode(QAbstractItemView::MultiSelection);
    second->setSelectionMode(QAbstractItemView::MultiSelection);

    TableSetSelectionMode("t", 5);
    EXPECT_EQ(first->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(second->selectionMode(), QAbstractItemView::MultiSelection);
    TableSetSelectionMode("t", 1);
    EXPECT_EQ(first->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(second->selectionMode(), QAbstractItemView::SingleSelection);

    const auto behaviour = other->selectionBehavior();
    TableSetSelectionBehavior("t", 3);
    EXPECT_EQ(first->selectionBehavior(), behaviour);
    TableSetSelectionBehavior("t", 2);
    EXPECT_EQ(first->selectionBehavior(), QAbstractItemView::SelectColumns);
    EXPECT_EQ(second->selectionBehavior(), QAbstractItemView::SelectColumns);
    EXPECT_EQ(other->selectionBehavior(), behaviour);

    TableSetGridStyle("t", 2);
    EXPECT_EQ(first->gridStyle(), Qt::DashLine);
    EXPECT_EQ(second->gridStyle(), other->gridStyle());
}

TEST(TableExports, FilteredAndLowByteArguments)
{
    const auto grid = [] { return double(TableGridStyle("w")); };
    const auto dashThen = [](int style) {
        return [style] {
            TableSetGridStyle("w", 2);
            TableSetGridStyle("w", style);
        };
    };
    RunCallCases("table", {},
        {
            { "NoPen", dashThen(0), grid, Qt::NoPen },
            { "CustomDash", dashThen(6), grid, Qt::CustomDashLine },
            { "Seven", dashThen(7), grid, Qt::DashLine },
            { "Negative", dashThen(-1), grid, Qt::DashLine },
            { "CornerButton256IsFalse", [] { TableSetCornerButtonEnabled("w", 256); },
                [] { return double(TableIsCornerButtonEnabled("w")); }, 0 },
        });
}

TEST(TableExports, SortOrders)
{
    const struct
    {
        const char *name;
        std::function<void()> sort;
        QStringList expected;
    } cases[] = {
        { "ItemsLowByteAscending", [] { TableSortItems("t", 0, 256); }, { "a", "b", "c" } },
        { "ItemsDescending", [] { TableSortItems("t", 0, 1); }, { "c", "b", "a" } },
        { "ItemsOrderTwo", [] { TableSortItems("t", 0, 2); }, { "b", "c", "a" } },
        { "ByColumnDescending", [] { TableSortByColumn("t", 0, 1); }, { "c", "b", "a" } },
        { "ByColumnWholeInt", [] { TableSortByColumn("t", 0, 256); }, { "b", "c", "a" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPage page;
        QTableWidget *table = Table(page.AddWithId("table", "t"));
        TableSetRowCount("t", 3);
        TableSetColumnCount("t", 1);
        const char *texts[] = { "b", "c", "a" };
        for (int row = 0; row < 3; ++row)
            TableSetItem("t", row, 0, texts[row]);
        c.sort();
        QStringList order;
        for (int row = 0; row < 3; ++row)
            order << table->item(row, 0)->text();
        EXPECT_EQ(order, c.expected);
    }
}

// Rows, columns, counts and spans whose arithmetic would overflow an int
// inside Qt leave the table as it was; neighbouring values still act.
TEST(TableExports, IndexesQtWouldOverflowOnDoNothing)
{
    const auto rowSpan = [] { return TableRowSpan("t", 2, 0); };
    const auto columnSpan = [] { return TableColumnSpan("t", 0, 2); };
    const struct
    {
        const char *name;
        std::function<void()> call;
        int rows;
        int columns;
        std::function<int()> span = [] { return 1; };
        int expectedSpan = 1;
    } cases[] = {
        { "RemoveLastRow", [] { TableRemoveRow("t", 2); }, 2, 2 },
        { "RemoveRowIntMax", [] { TableRemoveRow("t", INT_MAX); }, 3, 2 },
        { "RemoveRowIntMin", [] { TableRemoveRow("t", INT_MIN); }, 3, 2 },
        { "RemoveColumnIntMax", [] { TableRemoveColumn("t", INT_MAX); }, 3, 2 },
        { "RowCountIntMax", [] { TableSetRowCount("t", INT_MAX); }, 3, 2 },
        { "RowCountNegative", [] { TableSetRowCount("t", -1); }, 3, 2 },
        { "ColumnCountIntMax", [] { TableSetColumnCount("t", INT_MAX); }, 3, 2 },
        { "ColumnCountOverCellStore", [] { TableSetColumnCount("t", 100000000); }, 3, 2 },
        { "ColumnCountFour", [] { TableSetColumnCount("t", 4); }, 3, 4 },
        { "InsertRowAtEnd", [] { TableInsertRow("t", 3); }, 4, 2 },
        { "InsertRowIntMax", [] { TableInsertRow("t", INT_MAX); }, 3, 2 },
        { "SpanFromRowTwo", [] { TableSetSpan("t", 2, 0, 2, 1); }, 3, 2, rowSpan, 2 },
        { "SpanReachingIntMax", [] { TableSetSpan("t", 2, 0, INT_MAX - 1, 1); }, 3, 2, rowSpan,
            INT_MAX - 1 },
        { "SpanPastIntMax", [] { TableSetSpan("t", 2, 0, INT_MAX, 1); }, 3, 2, rowSpan, 1 },
        { "ColumnSpanPastIntMax", [] { TableSetSpan("t", 0, 2, 1, INT_MAX); }, 3, 2, columnSpan,
            1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPage page;
        page.AddWithId("table", "t");
        TableSetRowCount("t", 3);
        TableSetColumnCount("t", 2);
        c.call();
        EXPECT_EQ(TableRowCount("t"), c.rows);
        EXPECT_EQ(TableColumnCount("t"), c.columns);
        EXPECT_EQ(c.span(), c.expectedSpan);
    }
}

TEST(TableItemExports, NewItemsAndTheirAddresses)
{
    ScriptPage page;
    QTableWidget *table = Table(page.AddWithId("table", "t"));
    TableSetRowCount("t", 3);
    TableSetColumnCount("t", 2);

    TableSetItem("t", 0, 1, "x");
    EXPECT_EQ(Take(TableItemText("t", 0, 1)), "x");
    TableSetHorizontalHeaderItem("t", 1, "Unit");
    EXPECT_EQ(Take(TableItemText("t", -1, 1)), "Unit");
    TableSetVerticalHeaderItem("t", 2, "Total");
    EXPECT_EQ(Take(TableItemText("t", 2, -1)), "Total");

    // Places outside the table take no item, and nothing wraps into a cell.
    TableSetItem("t", 5, 0, "beyond");
    TableSetItem("t", 0, 2, "wraps");
    TableSetItem("t", -1, 0, "header?");
    TableSetHorizontalHeaderItem("t", 2, "beyond");
    TableSetVerticalHeaderItem("t", -1, "beyond");
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->item(1, 0), nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(0), nullptr);
    EXPECT_EQ(table->verticalHeaderItem(0), nullptr);

    // Addresses without an item.
    EXPECT_EQ(Take(TableItemText("t", -1, -1)), "");
    EXPECT_EQ(Take(TableItemText("t", 1, 1)), "");
    EXPECT_EQ(TableItemCheckState("t", 9, 9), 0);
    TableItemSetText("t", 1, 1, "none");
    TableItemSetCheckState("t", -2, 0, 2);
    EXPECT_EQ(table->item(1, 1), nullptr);
}

TEST(TableItemExports, FilteredItemSetters)
{
    const auto onCell = [](std::function<void()> set, std::function<double()> read) {
        return CallCase { "",
            [set] {
                TableSetRowCount("w", 1);
                TableSetColumnCount("w", 1);
                TableSetItem("w", 0, 0, "cell");
                set();
            },
            read, 0 };
    };
    const auto check = [] { return double(TableItemCheckState("w", 0, 0)); };
    const auto flags = [] { return double(TableItemFlags("w", 0, 0)); };
    const auto alignment = [] { return double(TableItemTextAlignment("w", 0, 0)); };
    const double defaultFlags = double(QTableWidgetItem().flags());
    const double defaultAlignment = QTableWidgetItem().textAlignment();
    struct Row
    {
        const char *name;
        std::function<void()> set;
        std::function<double()> read;
        double expected;
    };
    const Row rows[] = {
        { "Checked", [] { TableItemSetCheckState("w", 0, 0, 2); }, check, 2 },
        { "CheckThree", [] { TableItemSetCheckState("w", 0, 0, 3); }, check, 0 },
        { "CheckNegative", [] { TableItemSetCheckState("w", 0, 0, -1); }, check, 0 },
        { "EnabledOnly", [] { TableItemSetFlags("w", 0, 0, 0x20); }, flags, 32 },
        { "NoFlags", [] { TableItemSetFlags("w", 0, 0, 0); }, flags, 0 },
        { "FlagCombination", [] { TableItemSetFlags("w", 0, 0, 0x21); }, flags, defaultFlags },
        { "VerticalCentre", [] { TableItemSetTextAlignment("w", 0, 0, 0x80); }, alignment, 128 },
        { "AlignCombination", [] { TableItemSetTextAlignment("w", 0, 0, 0x84); }, alignment,
            defaultAlignment },
        { "AlignAbsolute", [] { TableItemSetTextAlignment("w", 0, 0, 0x10); }, alignment,
            defaultAlignment },
    };
    std::vector<CallCase> cases;
    for (const Row &row : rows) {
        CallCase c = onCell(row.set, row.read);
        c.name = row.name;
        c.expected = row.expected;
        cases.push_back(c);
    }
    RunCallCases("table", {}, cases);
}

TEST(TableItemExports, SetTextKeepsTheItemSetItemReplacesIt)
{
    ScriptPage page;
    page.AddWithId("table", "t");
    TableSetRowCount("t", 1);
    TableSetColumnCount("t", 1);
    TableSetItem("t", 0, 0, "a");
    TableItemSetCheckState("t", 0, 0, 2);
    TableItemSetToolTip("t", 0, 0, "tip ✓");
    TableItemSetText("t", 0, 0, "b");
    EXPECT_EQ(TableItemCheckState("t", 0, 0), 2);
    EXPECT_EQ(Take(TableItemText("t", 0, 0)), "b");
    EXPECT_EQ(Take(TableItemToolTip("t", 0, 0)), "tip ✓");
    TableSetItem("t", 0, 0, "c");
    EXPECT_EQ(TableItemCheckState("t", 0, 0), 0);
    EXPECT_EQ(Take(TableItemToolTip("t", 0, 0)), "");
}

TEST(TableItemExports, FirstSelectedItem)
{
    ScriptPage page;
    page.AddWithId("table", "t");
    TableSetRowCount("t", 3);
    TableSetColumnCount("t", 2);
    EXPECT_EQ(TableItemSelectedRow("t"), 0);
    EXPECT_EQ(Take(TableItemSelectedText("t")), "");

    TableSetItem("t", 1, 0, "r1c0");
    TableSetItem("t", 1, 1, "r1c1");
    TableSelectRow("t", 1);
    EXPECT_EQ(TableItemSelectedRow("t"), 1);
    EXPECT_TRUE(TableItemIsSelected("t", 1, 0));
    EXPECT_FALSE(TableItemIsSelected("t", 0, 0));
    const std::string text = Take(TableItemSelectedText("t"));
    EXPECT_TRUE(text == "r1c0" || text == "r1c1") << text;

    // A selected cell without an item is not a selected item.
    TableSelectRow("t", 2);
    EXPECT_EQ(TableItemSelectedColumn("t"), 0);
    EXPECT_EQ(Take(TableItemSelectedText("t")), "");
}

TEST(TableItemExports, FirstOfTwoTablesOnly)
{
    ScriptPage page;
    QTableWidget *first = Table(page.AddWithId("table", "t"));
    QTableWidget *second = Table(page.AddWithId("table", "t"));
    second->setRowCount(1);
    second->setColumnCount(1);
    TableSetItem("t", 0, 0, "x");
    EXPECT_EQ(second->item(0, 0), nullptr);
    EXPECT_EQ(first->rowCount(), 0);
}

} // namespace
