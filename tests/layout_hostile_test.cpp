// Files built to hurt the reader: each must end in records or in one message
// box naming the file, quickly and without crashing.
#include "layout_test_support.h"

#include <sys/stat.h>

namespace {

// Feeds the layout reader files that are too deep, too large, too repetitive or wrongly encoded,
// and checks the outcome. Most tests write this main file, which names p.xml as its single page,
// put the difficult content in p.xml and call ParseMain. The reader then either fills
// parser.sections or leaves them empty and shows one box, recorded in boxes, whose text must match
// to the character. The helpers below build the content, and their exact lengths determine the
// columns in the expected messages.
const QByteArray MainNamingPage
    = "<plugin><section name=\"s\"><page name=\"a\"><attr value=\"p.xml\"/>"
      "</page></section></plugin>";

// The page element is the first level, so depth 64 means one page and 63 controls. At depth 65 the
// error is placed right after the 64th control tag: 6 + 64 * 9 = 582. depth must be at least 1.
QByteArray Nested(int depth)
{
    return "<page>" + QByteArray("<control>").repeated(depth - 1)
        + QByteArray("</control>").repeated(depth - 1) + "</page>";
}

// Each entity from l1 to l9 holds ten references to the one before it, so l9 stands for 10^9
// copies of "lol", about 3 GB of text from a file of a few hundred bytes.
QByteArray BillionLaughs()
{
    QByteArray dtd = "<!DOCTYPE page [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i) {
        const QByteArray ref = "&l" + QByteArray::number(i - 1) + ';';
        dtd += "<!ENTITY l" + QByteArray::number(i) + " \"" + ref.repeated(10) + "\">";
    }
    return dtd + "]><page><control><attr name=\"id\" value=\"&l9;\"/></control></page>";
}

// Stays below the per-entity limit of the stream reader and grows through the
// number of references instead.
QByteArray ManyReferences()
{
    // Unlimited, this would give 3000 * 2000 = 6,000,000 characters. It is stopped by the
    // reference count: 3072 characters come before the first reference and each takes 5, so the
    // 1025th ends at column 3072 + 1025 * 5 = 8197.
    return "<!DOCTYPE page [<!ENTITY big \"" + QByteArray(3000, 'x') + "\">]><page><control>"
        + "<attr name=\"id\" value=\"" + QByteArray("&big;").repeated(2000) + "\"/>"
        + "</control></page>";
}

// Numbers the names because XML forbids the same attribute twice. With 300 attributes the message
// points at the equals sign of the 257th, a256, in column 2214. Callers use mid(6) to cut off the
// page tag and put their own start before the rest, which moves the column: alone on a new line it
// is 2208.
QByteArray WithAttributes(int count)
{
    QByteArray control = "<control";
    for (int i = 0; i < count; ++i)
        control += " a" + QByteArray::number(i) + "=\"1\"";
    return "<page>" + control + "/></page>";
}

// Works for ASCII only: each byte is followed by a zero byte, which would garble multi-byte UTF-8.
// The first two bytes are the byte order mark.
QByteArray Utf16LittleEndian(const QByteArray &ascii)
{
    QByteArray out = "\xff\xfe";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Writes no byte order mark, so that the cases with and without one can share it; the caller puts
// the mark in front.
QByteArray Utf16BigEndian(const QByteArray &ascii)
{
    QByteArray out;
    for (char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

struct HostileCase
{
    const char *label;
    QByteArray pageFile;
    // Empty: the page must be read; otherwise the end of message B.
    std::string error;
};

// LayoutFolder is already a GoogleTest fixture, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HostilePageFiles : public LayoutFolder, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostilePageFiles, EndInRecordsOrMessageB)
{
    const HostileCase &c = GetParam();
    Write("main.xml", MainNamingPage);
    Write("p.xml", c.pageFile);
    QtXmlParser parser;
    const bool parsed = ParseMain(&parser);
    if (c.error.empty()) {
        EXPECT_TRUE(parsed);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.constData();
        return;
    }
    EXPECT_FALSE(parsed);
    // The main file itself was fine, yet its section must not remain once its page has failed.
    EXPECT_TRUE(parser.sections.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
        "XML parsing error.\r\n\nLocation: " + Folder() + "/p.xml\r\n\n" + c.error);
}

// Entries without an error mark what is still allowed. The 1024 case has &e; once in the attribute
// and 1023 times in the text; the predefined and numeric references beside it are not counted. In
// the entity default case each control adds 4000 * 200 = 800,000 characters, so five stay below
// 4,194,304 and the sixth goes over. A UTF-8 byte order mark moves the column from 2214 to 2217,
// while a UTF-16 one does not move it.
const HostileCase HostileCases[] = {
    { "entity expansion bomb", BillionLaughs(),
        "Parse error at line 1, colum 573: Entity expands to more characters than the entity "
        "expansion limit." },
    { "many references to one entity", ManyReferences(),
        "Parse error at line 1, colum 8197: More than 1024 references to entities." },
    { "1024 references to entities",
        "<!DOCTYPE page [<!ENTITY e \"x\">]><page a=\"&e;&lt;&#60;\">"
            + QByteArray("&e;&amp;&quot;&apos;&gt;&#x3c;").repeated(1023) + "</page>",
        "" },
    { "entity references in an attribute default repeated on every element",
        "<!DOCTYPE page [<!ENTITY big \"" + QByteArray(4000, 'x')
            + "\"><!ATTLIST control type CDATA \"" + QByteArray("&big;").repeated(200)
            + "\">]><page>" + QByteArray("<control/>").repeated(1000) + "</page>",
        "Parse error at line 1, colum 5132: The document expands by more than 4194304 "
        "characters." },
    { "long attribute default repeated on every element",
        "<!DOCTYPE page [<!ATTLIST control type CDATA \"" + QByteArray(100000, 'y') + "\">]><page>"
            + QByteArray("<control/>").repeated(1000) + "</page>",
        "Parse error at line 1, colum 100486: The document expands by more than 4194304 "
        "characters." },
    { "nesting 100000 deep", Nested(100000),
        "Parse error at line 1, colum 582: Elements are nested more than 64 deep." },
    { "nesting 64 deep", Nested(64), "" },
    { "nesting 65 deep", Nested(65),
        "Parse error at line 1, colum 582: Elements are nested more than 64 deep." },
    { "100000 attributes on one element", WithAttributes(100000),
        "Parse error at line 1, colum 2214: An element has more than 256 attributes." },
    { "256 attributes on one element", WithAttributes(256), "" },
    { "equals signs outside start tags are not attributes",
        "<?xml version=\"1.0\"?><!DOCTYPE page [<!ATTLIST control x CDATA \"" + QByteArray(300, '=')
            + "\">]><?pi " + QByteArray(300, '=') + "?><page><!-- " + QByteArray(300, '=')
            + " --><![CDATA[" + QByteArray(300, '=') + "]]><control type='" + QByteArray(300, '=')
            + "' rect=\">=\"/>" + QByteArray(300, '=') + "</page>",
        "" },
    { "UTF-16 with too many attributes", Utf16LittleEndian(WithAttributes(300)),
        "Parse error at line 1, colum 2214: An element has more than 256 attributes." },
    { "too many attributes after an XML error: the attributes are reported",
        "<page>\n<control></page>\n" + WithAttributes(300).mid(6),
        "Parse error at line 3, colum 2208: An element has more than 256 attributes." },
    { "too many attributes right after a comment, an instruction, a CDATA section and an end tag",
        "<page><!-- --><?pi?><![CDATA[]]></x>" + WithAttributes(300).mid(6),
        "Parse error at line 1, colum 2244: An element has more than 256 attributes." },
    { "UTF-16 big-endian without byte order mark",
        Utf16BigEndian("<page>\n" + WithAttributes(300).mid(6)),
        "Parse error at line 2, colum 2208: An element has more than 256 attributes." },
    { "UTF-16 big-endian with byte order mark", "\xfe\xff" + Utf16BigEndian(WithAttributes(300)),
        "Parse error at line 1, colum 2214: An element has more than 256 attributes." },
    { "UTF-8 byte order mark: the scan's column counts its bytes",
        "\xef\xbb\xbf" + WithAttributes(300),
        "Parse error at line 1, colum 2217: An element has more than 256 attributes." },
    { "declared encoding: the scan's column counts bytes",
        "<?xml version='1.0' encoding='ISO-8859-1'?>\n<page>\xe9" + WithAttributes(300).mid(6),
        "Parse error at line 2, colum 2215: An element has more than 256 attributes." },
    { "UTF-16 page file", Utf16LittleEndian(WithAttributes(3)), "" },
    { "invalid UTF-8", "<page><control type=\"\xff\xfe\x80\"/></page>",
        "Parse error at line 1, colum 2: Encountered incorrectly encoded content." },
    { "external entity",
        "<!DOCTYPE page [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<page><control type=\"&e;\"/></page>",
        "Parse error at line 1, colum 81: Reference to external entity 'e' in attribute value." },
    { "NUL bytes", QByteArray("<page>\0</page>", 14),
        "Parse error at line 1, colum 7: Unexpected ''." },
};

// GoogleTest allows only letters, digits and underscores, so "UTF-16 page file" becomes
// UTF_16_page_file. Labels that differ only in punctuation would collide. The uchar cast keeps
// isalnum away from negative values.
INSTANTIATE_TEST_SUITE_P(Hostile, HostilePageFiles, ::testing::ValuesIn(HostileCases),
    [](const ::testing::TestParamInfo<HostileCase> &info) {
        std::string name;
        for (const char *p = info.param.label; *p; ++p)
            name += isalnum(uchar(*p)) ? *p : '_';
        return name;
    });

// Files too large to hold whole: their head, then a hole of zero bytes up to
// their size. Past 2 GiB no byte array can hold one, so they are read in
// pieces; the scan's findings and the stream reader's errors are the same.
struct LargeCase
{
    const char *label;
    QByteArray head;
    qint64 size;
    std::string error;
};

class LargePageFiles : public LayoutFolder, public ::testing::WithParamInterface<LargeCase>
{
};

TEST_P(LargePageFiles, AreReadInPieces)
{
    const LargeCase &c = GetParam();
    Write("main.xml", MainNamingPage);
    Write("p.xml", c.head);
    {
        // The inner block closes the file before the parser opens it. Growing it with resize adds
        // bytes that read as zero, so neither case can parse.
        QFile file(Path("p.xml"));
        ASSERT_TRUE(file.resize(c.size));
    }
    QtXmlParser parser;
    EXPECT_FALSE(ParseMain(&parser));
    EXPECT_TRUE(parser.sections.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
        "XML parsing error.\r\n\nLocation: " + Folder() + "/p.xml\r\n\n" + c.error);
}

const LargeCase LargeCases[] = {
    { "beyond 2 GiB the scan still reports too many attributes",
        "<page>\r\n" + WithAttributes(300).mid(6), (qint64(2) << 30) + (1 << 20),
        "Parse error at line 2, colum 2208: An element has more than 256 attributes." },
    { "after the scan the stream reader reads the file again, without carriage returns",
        "<page>\r\n<control/>\r\n", XmlFileLoader::MaxHeldFile + (1 << 20),
        "Parse error at line 3, colum 1: Unexpected ''." },
};

INSTANTIATE_TEST_SUITE_P(Large, LargePageFiles, ::testing::ValuesIn(LargeCases),
    [](const ::testing::TestParamInfo<LargeCase> &info) {
        std::string name;
        for (const char *p = info.param.label; *p; ++p)
            name += isalnum(uchar(*p)) ? *p : '_';
        return name;
    });

TEST_F(LayoutFolder, BombInTheMainFileNamesTheMainFile)
{
    Write("main.xml", BillionLaughs());
    QtXmlParser parser;
    EXPECT_FALSE(ParseMain(&parser));
    ASSERT_EQ(boxes.shown.size(), 1);
    // rfind with position 0 gives 0 only if the text starts with this string, so the wording after
    // the column is left open.
    EXPECT_EQ(
        boxes.shown[0].text.toStdString().rfind("XML parsing error.\r\n\nLocation: " + Folder()
                + "/main.xml\r\n\n"
                  "Parse error at line 1, colum 573: ",
            0),
        0u);
}

TEST_F(LayoutFolder, FiftyMegabyteAttributeReachesTheRecord)
{
    // At 52,428,800 characters this is far above the expansion limit of 4,194,304, but it is
    // written out in the file and nothing expands, so it must be read.
    const QByteArray value(50 * 1024 * 1024, 'v');
    Write("main.xml", MainNamingPage);
    Write("p.xml",
        "<page><control type=\"t\" rect=\"1 2 3 4\"><attr name=\"id\" value=\"" + value
            + "\"/></control></page>");
    QtXmlParser parser;
    ASSERT_TRUE(ParseMain(&parser));
    const XmlControlRecord &control = parser.sections.at(0).pages.at(0).controls.at(0);
    EXPECT_EQ(control.attrs.at(0).value.size(), value.size());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both values on a failure.
    EXPECT_TRUE(control.attrs.at(0).value == value);
}

// Page files are opened only when they are regular files: a device would
// stream forever and a pipe would block the open.
TEST_F(LayoutFolder, PageFileThatIsNoRegularFileIsRefused)
{
    ASSERT_EQ(mkfifo(Path("pipe.xml").toLocal8Bit().constData(), 0600), 0);
    // One "../" for each slash in the absolute path: a folder such as /tmp/x has two, and two
    // steps up lead to the root, from where dev/zero is reached.
    const QByteArray up = QByteArray("../").repeated(QDir(dir.path()).absolutePath().count('/'));
    for (const QByteArray &target : { QByteArray("pipe.xml"), up + "dev/zero" }) {
        boxes.shown.clear();
        Write("main.xml",
            "<plugin><section><page><attr value=\"" + target
                + "\"/></page></section>"
                  "</plugin>");
        QtXmlParser parser;
        EXPECT_FALSE(ParseMain(&parser));
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text.toStdString(),
            "XML parsing error.\r\n\nLocation: " + Folder() + '/' + target.toStdString()
                + "\r\n\nNot a regular file");
    }
}

// Deeply nested sections make every inner page appear once per enclosing
// section; the page file is still read once per pass.
TEST_F(LayoutFolder, NestedSectionsRepeatPagesWithoutReparsing)
{
    // The plugin, 60 sections, the page and its attr make 63 levels, still within the limit of 64.
    const int depth = 60;
    QByteArray main = "<plugin>";
    for (int i = 0; i < depth; ++i)
        main += "<section name=\"s\"><page name=\"p\"><attr value=\"p.xml\"/></page>";
    main += QByteArray("</section>").repeated(depth) + "</plugin>";
    Write("main.xml", main);
    Write("p.xml", "<page><control type=\"t\"/></page>");
    QtXmlParser parser;
    ASSERT_TRUE(ParseMain(&parser));
    ASSERT_EQ(parser.sections.size(), depth);
    // The outermost section collects the pages of all 60 levels and the innermost has only its
    // own. The last check asks for separate control records in different sections, not shared
    // ones.
    EXPECT_EQ(parser.sections.first().pages.size(), depth);
    EXPECT_EQ(parser.sections.last().pages.size(), 1);
    EXPECT_NE(&parser.sections[0].pages[depth - 1].controls[0],
        &parser.sections[depth - 1].pages[0].controls[0]);
}

} // namespace

int main(int argc, char **argv)
{
    return RunLayoutTests(argc, argv);
}
