#include "ImportXmlParser.h"
#include "layout_test_support.h"

#include <climits>

namespace {

struct LayoutCase
{
    const char *label;
    std::map<std::string, std::string> files;
    bool parsed;
    // Records on success; the one message box otherwise ("$D" is the folder).
    std::string expected;
};

std::string Expand(std::string text, const std::string &folder)
{
    for (size_t at = text.find("$D"); at != std::string::npos; at = text.find("$D", at))
        text.replace(at, 2, folder);
    return text;
}

const std::string Page
    = "<page><control type=\"t\" rect=\"1 2 3 4\"><attr name=\"id\" value=\"c\"/>"
      "</control></page>";

const LayoutCase Layouts[] = {
    { "no sections", { { "main.xml", "<plugin><other/></plugin>" } }, true, "" },
    { "section without pages", { { "main.xml", "<plugin><section name=\"s\"/></plugin>" } }, true,
        "s[]" },
    { "page file without controls",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"a.xml\"/></page>"
              "</section></plugin>" },
            { "a.xml", "<page><other/>text</page>" } },
        true, "s[a{}]" },
    { "page outside every section is neither checked nor read",
        { { "main.xml",
            "<plugin><page name=\"x\"><attr value=\"none.xml\"/></page>"
            "<section name=\"s\"/></plugin>" } },
        true, "s[]" },
    { "section inside a section repeats its pages",
        { { "main.xml",
              "<plugin><section name=\"o\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "<section name=\"i\"><page name=\"b\"><attr value=\"p.xml\"/></page></section>"
              "</section></plugin>" },
            { "p.xml", Page } },
        true, "o[a{t 1,2,3,4 id=c}b{t 1,2,3,4 id=c}]\ni[b{t 1,2,3,4 id=c}]" },
    { "control inside a control",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "</section></plugin>" },
            { "p.xml",
                "<page><control type=\"outer\" rect=\"1 1 1 1\"><attr name=\"id\" value=\"o\"/>"
                "<control type=\"inner\" rect=\"2 2 2 2\"><attr name=\"id\" value=\"i\"/></control>"
                "<attr name=\"caption\" value=\"c\"/></control></page>" } },
        true, "s[a{outer 1,1,1,1 id=o id=i caption=c;inner 2,2,2,2 id=i}]" },
    { "the root of a page file is never a control",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "</section></plugin>" },
            { "p.xml",
                "<control type=\"root\"><group><control type=\"deep\"/></group></control>" } },
        true, "s[a{deep 0,0,0,0}]" },
    { "first attr names the page file whatever its name and depth",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><group>"
              "<attr name=\"whatever\" value=\"sub/p.xml\"/></group>"
              "<attr name=\"filename\" value=\"none.xml\"/></page></section></plugin>" },
            { "sub/p.xml", Page } },
        true, "s[a{t 1,2,3,4 id=c}]" },
    { "a page naming the main file",
        { { "main.xml",
            "<plugin><section name=\"s\"><page name=\"a\">"
            "<attr value=\"main.xml\"/></page></section>"
            "<control type=\"m\"/></plugin>" } },
        true, "s[a{m 0,0,0,0}]" },
    { "page file naming itself is not followed",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "</section></plugin>" },
            { "p.xml",
                "<page><control type=\"t\"><attr name=\"file\" "
                "value=\"p.xml\"/></control></page>" } },
        true, "s[a{t 0,0,0,0 file=p.xml}]" },
    { "non-ASCII values reach the records as UTF-8, whatever the file's encoding",
        { { "main.xml",
              "<plugin><section name=\"Dr\xc3\xbc"
              "ck\"><page name=\"\xe2\x82\xac\">"
              "<attr value=\"p.xml\"/></page></section></plugin>" },
            { "p.xml",
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><page><control type=\"t\">"
                "<attr name=\"caption\" value=\"caf\xe9 &#x4e2d;\"/></control></page>" } },
        true,
        "Dr\xc3\xbc"
        "ck[\xe2\x82\xac{t 0,0,0,0 caption=caf\xc3\xa9 \xe4\xb8\xad}]" },
    { "carriage returns are dropped before the file is read",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "</section></plugin>" },
            { "p.xml",
                "<page>\r\n<control type=\"a\rb\" rect=\"1\r2 3 4\">"
                "<attr name=\"x\" value=\"1\r\n2\"/></control>\r</page>" } },
        true, "s[a{ab 12,3,4,0 x=1 2}]" },
    { "controls of a declared entity and attribute defaults of the document type",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "</section></plugin>" },
            { "p.xml",
                "<!DOCTYPE page [<!ENTITY e \"<control type='e'><attr name='id' value='v'/>"
                "</control>\"><!ATTLIST control rect CDATA \"5 6 7 8\">"
                "<!ATTLIST attr name CDATA \"dn\">]>"
                "<page>&e;<control type=\"t\">&e;<attr value=\"w\"/></control></page>" } },
        true, "s[a{e 5,6,7,8 id=v;t 5,6,7,8 id=v dn=w;e 5,6,7,8 id=v}]" },
    { "missing page file",
        { { "main.xml",
            "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"none.xml\"/></page>"
            "</section></plugin>" } },
        false, "XML parsing error.\r\n\nLocation: $D/none.xml\r\n\nNo such file or directory" },
    { "page without any attr names the folder",
        { { "main.xml", "<plugin><section name=\"s\"><page name=\"a\"/></section></plugin>" } },
        false, "XML parsing error.\r\n\nLocation: $D/\r\n\nfile to open is a directory" },
    { "only the first of two failing page files is reported",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"ok.xml\"/></page>"
              "<page name=\"b\"><attr value=\"bad.xml\"/></page></section>"
              "<section name=\"t\"><page name=\"c\"><attr value=\"none.xml\"/></page>"
              "</section></plugin>" },
            { "ok.xml", Page }, { "bad.xml", "<page>\n  <control>\n</page>" } },
        false,
        "XML parsing error.\r\n\nLocation: $D/bad.xml\r\n\nParse error at line 3, colum 7: "
        "Opening and ending tag mismatch." },
    { "carriage returns count for neither line nor column",
        { { "main.xml",
              "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
              "</section></plugin>" },
            { "p.xml", "<page>\r\n  <control>\r\n</page>" } },
        false,
        "XML parsing error.\r\n\nLocation: $D/p.xml\r\n\nParse error at line 3, colum 7: "
        "Opening and ending tag mismatch." },
    { "malformed main file", { { "main.xml", "<plugin>\n<section name=\"s\">\n</plugin>" } }, false,
        "XML parsing error.\r\n\nLocation: $D/main.xml\r\n\nParse error at line 3, colum 9: "
        "Opening and ending tag mismatch." },
    { "empty main file", { { "main.xml", "" } }, false,
        "XML parsing error.\r\n\nLocation: $D/main.xml\r\n\nParse error at line 1, colum 0: "
        "Premature end of document." },
};

class LayoutCases : public LayoutFolder, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(LayoutCases, ParseGivesRecordsOrOneMessage)
{
    const LayoutCase &c = GetParam();
    WriteAll(c.files);
    QtXmlParser parser;
    ASSERT_EQ(ParseMain(&parser), c.parsed);
    if (c.parsed) {
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(Dump(parser.sections), c.expected);
        return;
    }
    EXPECT_TRUE(parser.sections.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text.toStdString(), Expand(c.expected, Folder()));
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK | MB_ICONERROR));
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutCases, ::testing::ValuesIn(Layouts),
    [](const ::testing::TestParamInfo<LayoutCase> &info) {
        std::string name;
        for (const char *p = info.param.label; *p; ++p)
            name += isalnum(uchar(*p)) ? *p : '_';
        return name;
    });

TEST_F(LayoutFolder, MissingMainFileShowsMessageA)
{
    QtXmlParser parser;
    EXPECT_FALSE(ParseMain(&parser, QStringLiteral("MODEL.xml")));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
        "Can not find the XML file.\r\n\nLocation: " + Folder()
            + "/MODEL.xml\r\n\nNo such file or directory\r\n\n");
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    EXPECT_EQ(boxes.shown[0].type, UINT(MB_OK | MB_ICONERROR));
}

TEST_F(LayoutFolder, ModeIsReadAndKeptWhenALaterStepFails)
{
    Write("main.xml",
        "<plugin mode=\"portrait\"><section><page><attr value=\"none.xml\"/></page>"
        "</section></plugin>");
    Write("plain.xml", "<plugin/>");
    QtXmlParser parser;
    EXPECT_FALSE(ParseMain(&parser));
    EXPECT_EQ(parser.mode, QStringLiteral("portrait"));
    EXPECT_TRUE(ParseMain(&parser, QStringLiteral("plain.xml")));
    EXPECT_EQ(parser.mode, QString());
}

TEST_F(LayoutFolder, ParsingTwiceAppendsEverySectionAgain)
{
    Write("main.xml",
        "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
        "</section><section name=\"t\"/></plugin>");
    Write("p.xml", QByteArray::fromStdString(Page));
    QtXmlParser parser;
    ASSERT_TRUE(ParseMain(&parser));
    ASSERT_TRUE(ParseMain(&parser));
    EXPECT_EQ(Dump(parser.sections), "s[a{t 1,2,3,4 id=c}]\nt[]\ns[a{t 1,2,3,4 id=c}]\nt[]");
}

// The designer's reader of its exports: every "filename" attr below a page of
// the top file is one page, in the orientation of the last "orientation" attr
// before it.
struct ImportCase
{
    const char *label;
    std::map<std::string, std::string> files;
    bool parsed;
    QString aspectRatio;
    // Records on success, a page as "name/orientation{controls}"; the one
    // message box otherwise ("$D" is the folder).
    std::string expected;
};

std::string DumpImport(const QList<ImportSection> &sections)
{
    QList<XmlSection> named;
    for (const ImportSection &section : sections) {
        XmlSection record { section.name, {} };
        for (const ImportPage &page : section.pages)
            record.pages.append(XmlPage { page.name + '/' + page.orientation, page.controls });
        named.append(record);
    }
    return Dump(named);
}

const ImportCase Imports[] = {
    { "each filename is a page in the orientation named last before it",
        { { "top.xml",
              "<plugin aspect_ratio=\"1.777\"><section name=\"s\"><page name=\"a\">"
              "<attr name=\"filename\" value=\"p.xml\"/>"
              "<attr name=\"orientation\" value=\"portrait\"/>"
              "<group><attr name=\"filename\" value=\"q.xml\"/></group>"
              "<attr name=\"orientation\" value=\"landscape\"/>"
              "<attr name=\"filename\" value=\"p.xml\"/></page>"
              "<page name=\"b\"><attr name=\"filename\" value=\"q.xml\"/></page>"
              "<page name=\"c\"><attr value=\"p.xml\"/><attr name=\"file\" value=\"none.xml\"/>"
              "</page></section></plugin>" },
            { "p.xml", Page }, { "q.xml", "<page><control type=\"u\"/></page>" } },
        true, QStringLiteral("1.777"),
        "s[a/{t 1,2,3,4 id=c}a/portrait{u 0,0,0,0}a/landscape{t 1,2,3,4 id=c}b/{u 0,0,0,0}]" },
    { "a section inside a section repeats its pages, and the top file names its own controls",
        { { "top.xml",
              "<plugin><section name=\"o\"><page name=\"a\">"
              "<attr name=\"orientation\" value=\"portrait\"/>"
              "<attr name=\"filename\" value=\"p.xml\"/></page>"
              "<section name=\"i\"><page name=\"b\"><attr name=\"filename\" value=\"top.xml\"/>"
              "</page></section></section><control type=\"top\"/></plugin>" },
            { "p.xml", Page } },
        true, QString(), "o[a/portrait{t 1,2,3,4 id=c}b/{top 0,0,0,0}]\ni[b/{top 0,0,0,0}]" },
    { "the first failing file in the order of the filenames is reported, the aspect ratio kept",
        { { "top.xml",
              "<plugin aspect_ratio=\"4:3\"><section name=\"s\"><page name=\"a\">"
              "<attr name=\"filename\" value=\"p.xml\"/>"
              "<attr name=\"filename\" value=\"bad.xml\"/></page></section>"
              "<section name=\"t\"><page name=\"b\"><attr name=\"filename\" value=\"none.xml\"/>"
              "</page></section></plugin>" },
            { "p.xml", Page }, { "bad.xml", "<page>\r\n<control>\r\n</page>" } },
        false, QStringLiteral("4:3"),
        "XML parsing error.\r\n\nLocation: $D/bad.xml\r\n\nParse error at line 3, colum 7: "
        "Opening and ending tag mismatch." },
};

class ImportCases : public LayoutFolder, public ::testing::WithParamInterface<ImportCase>
{
};

TEST_P(ImportCases, ParseGivesRecordsOrOneMessage)
{
    const ImportCase &c = GetParam();
    WriteAll(c.files);
    ImportXmlParser parser;
    ASSERT_EQ(parser.Parse(Path(QStringLiteral("top.xml")).toUtf8()), c.parsed);
    EXPECT_EQ(parser.aspectRatio, c.aspectRatio);
    if (c.parsed) {
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(DumpImport(parser.sections), c.expected);
        return;
    }
    EXPECT_TRUE(parser.sections.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text.toStdString(), Expand(c.expected, Folder()));
}

INSTANTIATE_TEST_SUITE_P(Imports, ImportCases, ::testing::ValuesIn(Imports),
    [](const ::testing::TestParamInfo<ImportCase> &info) {
        std::string name;
        for (const char *p = info.param.label; *p; ++p)
            name += isalnum(uchar(*p)) ? *p : '_';
        return name;
    });

// Controls point into the records, so no access to the parser's lists may move
// them, even after a caller has taken a copy.
TEST_F(LayoutFolder, RecordsStayInPlaceWhenTheListsAreCopied)
{
    Write("main.xml",
        "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
        "<page name=\"b\"><attr value=\"p.xml\"/></page></section></plugin>");
    Write("p.xml", QByteArray::fromStdString(Page));
    QtXmlParser parser;
    ASSERT_TRUE(ParseMain(&parser));
    XmlControlRecord *first = &parser.sections[0].pages[0].controls[0];
    XmlControlRecord *second = &parser.sections[0].pages[1].controls[0];
    EXPECT_NE(first, second);

    const QList<XmlSection> sectionsCopy = parser.sections;
    const QList<XmlControlRecord> controlsCopy = parser.sections[0].pages[0].controls;
    for (XmlSection &section : parser.sections)
        for (XmlPage &page : section.pages)
            for (XmlControlRecord &control : page.controls)
                control.attrs.first();
    EXPECT_EQ(&parser.sections[0].pages[0].controls[0], first);
    EXPECT_EQ(&parser.sections[0].pages[1].controls[0], second);
    first->width = 10;
    EXPECT_EQ(sectionsCopy[0].pages[0].controls[0].width, 3);
    EXPECT_EQ(controlsCopy[0].width, 3);
}

struct RectCase
{
    const char *rect; // null: no "rect" attribute
    int x, y, width, height;
};

TEST(ReadRect, RectSplitsAtEverySingleBlank)
{
    const RectCase cases[] = {
        { "10 20 30 40", 10, 20, 30, 40 },
        { "10  20 30 40", 10, 0, 20, 30 },
        { "10 20 30 40 50", 10, 20, 30, 40 },
        { "a 20 30 40", 0, 20, 30, 40 },
        { "1 2", 1, 2, 0, 0 },
        { "", 0, 0, 0, 0 },
        { nullptr, 0, 0, 0, 0 },
        { " 5 6 7", 0, 5, 6, 7 },
        { "-3 +4 0x10 1.5", -3, 4, 0, 0 },
        { "12345678901234567890 -99999999999999999999 2147483647 -2147483648", 0, 0, INT_MAX,
            INT_MIN },
        { "2147483648 -2147483649 99 1e3", 0, 0, 99, 0 },
    };
    for (const RectCase &c : cases) {
        // A missing attribute reaches the split as a null string, as the
        // stream reader hands it over.
        const QString rect = c.rect ? QString::fromUtf8(c.rect) : QString();
        XmlControlRecord record;
        ReadRect(c.rect ? QStringRef(&rect) : QStringRef(), &record);
        SCOPED_TRACE(c.rect ? c.rect : "(none)");
        EXPECT_EQ(record.x, c.x);
        EXPECT_EQ(record.y, c.y);
        EXPECT_EQ(record.width, c.width);
        EXPECT_EQ(record.height, c.height);
        EXPECT_EQ(record.type, QByteArray());
    }
}

TEST_F(LayoutFolder, AttrWithoutNameAndValueReadsAsEmpty)
{
    Write("main.xml",
        "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/></page>"
        "</section></plugin>");
    Write("p.xml", "<page><control><attr other=\"x\"/></control></page>");
    QtXmlParser parser;
    ASSERT_TRUE(ParseMain(&parser));
    ASSERT_EQ(parser.sections.size(), 1);
    ASSERT_EQ(parser.sections[0].pages.size(), 1);
    ASSERT_EQ(parser.sections[0].pages[0].controls.size(), 1);
    ASSERT_EQ(parser.sections[0].pages[0].controls[0].attrs.size(), 1);
    const XmlAttr &attr = parser.sections[0].pages[0].controls[0].attrs[0];
    EXPECT_TRUE(attr.name.isEmpty());
    EXPECT_TRUE(attr.value.isEmpty());
}

} // namespace

int main(int argc, char **argv)
{
    return RunLayoutTests(argc, argv);
}
