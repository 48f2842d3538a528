// Makes what the build needs from the script export tables (scriptapi/*.table,
// whose row shape scriptapi/README.md describes):
//
//     kv_export_names header TABLE HEADER
//         the table's rows as one X-macro, named after the table, that the
//         family header expands into declarations and its source file into
//         definitions
//     kv_export_names scriptora|pagesmith MAP [TABLE...]
//         the linker version script of a plug-in: its entry points and, for
//         the scripting plug-in, the item and channel functions and every
//         row of the tables are its only dynamic symbols
//
// A row added to a table is declared, defined and exported without another
// list to keep. A malformed row stops the build with its file and line.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum Group { EntryPoint, ScriptFunction };

struct Listed
{
    Group group;
    const char *name;
};

std::vector<Listed> &Names()
{
    static std::vector<Listed> names;
    return names;
}

struct Register
{
    Register(Group group, const char *name) { Names().push_back({ group, name }); }
};

} // namespace

// Each row of the entry point and item tables becomes a registration in place
// of a declaration.
#define KV_LIST_NAME(group, Name) static const Register kListed##Name(group, #Name);
#define KV_DECLARE_ENTRY_POINT(Result, Name, Params) KV_LIST_NAME(EntryPoint, Name)
#define KV_DECLARE_ITEM_CHANNEL_EXPORT(Result, Name, Params) KV_LIST_NAME(ScriptFunction, Name)

#include "EntryPoints.h"
#include "ItemChannelExports.h"

namespace {

struct Row
{
    std::string name;
    std::string family;
    std::string lookup;
    std::string result;
    std::string params;
    std::string action;
    int line = 0;
};

struct TableError
{
    std::string message;
};

bool IsIdentifier(const std::string &word)
{
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0])))
        return false;
    for (char c : word) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

bool OneOf(const std::string &word, std::initializer_list<const char *> allowed)
{
    for (const char *a : allowed) {
        if (word == a)
            return true;
    }
    return false;
}

std::string Trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The length of the bracketed group that opens text[0], or 0 when it does
// not close.
size_t GroupLength(const std::string &text)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::strchr("([{", text[i]))
            ++depth;
        else if (std::strchr(")]}", text[i]) && --depth == 0)
            return i + 1;
    }
    return 0;
}

// The action is one macro argument: its brackets must balance and it must
// hold no comma outside them.
std::string ActionFault(const std::string &action)
{
    int depth = 0;
    for (char c : action) {
        if (std::strchr("([{", c)) {
            ++depth;
        } else if (std::strchr(")]}", c)) {
            if (--depth < 0)
                return "the action closes a bracket it did not open";
        } else if (c == ',' && depth == 0) {
            return "the action has a comma outside brackets";
        }
    }
    if (depth != 0)
        return "the action leaves a bracket open";
    if (action.empty())
        return "the row has no action";
    return std::string();
}

std::string RowFault(const Row &row)
{
    if (!IsIdentifier(row.name))
        return "the export name is not an identifier";
    if (!IsIdentifier(row.family))
        return "the family is not an identifier";
    if (!OneOf(row.lookup, { "first", "every", "item" }))
        return "the lookup is not first, every or item";
    if (!OneOf(row.result, { "Void", "Bool", "Int", "Double", "Text" }))
        return "the result is not Void, Bool, Int, Double or Text";
    if (row.family == "any" && row.lookup != "first")
        return "a row of any family looks up the first match";
    if (row.lookup == "every" && row.result != "Void")
        return "a row acting on every match has no result";
    return ActionFault(row.action);
}

// The fields of a row's first line; the action may go on on the lines after.
Row ParseRow(const std::string &text, int line)
{
    Row row;
    row.line = line;
    std::istringstream words(text);
    words >> row.name >> row.family >> row.lookup >> row.result;
    for (const std::string *word : { &row.name, &row.family, &row.lookup, &row.result }) {
        if (word->empty() || (*word)[0] == '(')
            throw TableError { "a row needs a name, a family, a lookup and a result before its "
                               "parameters" };
    }
    std::string rest;
    std::getline(words, rest);
    rest = Trimmed(rest);
    const size_t length = rest.empty() || rest[0] != '(' ? 0 : GroupLength(rest);
    if (length == 0)
        throw TableError { "the parameters are not a closed (...) list" };
    row.params = rest.substr(0, length);
    row.action = Trimmed(rest.substr(length));
    return row;
}

std::string Where(const std::string &path, int line)
{
    return path + ":" + std::to_string(line) + ": ";
}

// Blank lines and lines whose first character other than a blank is '#' are
// skipped; a line that starts with a blank goes on with the row before it.
std::vector<Row> ReadTable(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw TableError { path + ": cannot read the table" };
    std::vector<Row> rows;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const std::string trimmed = Trimmed(text);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        if (text[0] == ' ' || text[0] == '\t') {
            if (rows.empty())
                throw TableError { Where(path, line) + "a continued line comes before any row" };
            rows.back().action += (rows.back().action.empty() ? "" : " ") + trimmed;
            continue;
        }
        try {
            rows.push_back(ParseRow(text, line));
        } catch (const TableError &error) {
            throw TableError { Where(path, line) + error.message };
        }
    }
    std::set<std::string> seen;
    for (const Row &row : rows) {
        const std::string fault = RowFault(row);
        if (!fault.empty())
            throw TableError { Where(path, row.line) + fault };
        if (!seen.insert(row.name).second)
            throw TableError { Where(path, row.line) + row.name + " has a row already" };
    }
    return rows;
}

// "TableItemExports" from ".../TableItemExports.table".
std::string Stem(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// "TABLE_ITEM_EXPORTS" from "TableItemExports".
std::string MacroName(const std::string &stem)
{
    std::string macro;
    for (size_t i = 0; i < stem.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(stem[i]);
        if (i > 0 && std::isupper(c) && !std::isupper(static_cast<unsigned char>(stem[i - 1])))
            macro += '_';
        macro += static_cast<char>(std::toupper(c));
    }
    return macro;
}

// The definition macro of ExportTemplate.h (or of the family's source file)
// that a lookup selects, and the family struct of ScriptFamilies.h.
std::string LookupMacro(const Row &row)
{
    if (row.family == "any")
        return "GENERIC";
    if (row.lookup == "every")
        return "EVERY_MATCH";
    if (row.lookup == "item")
        return "ITEM_MATCH";
    return "FIRST_MATCH";
}

std::string FamilyStruct(const Row &row)
{
    return row.family == "any" ? "AnyFamily" : row.family + "Family";
}

void WriteHeader(const std::string &tablePath, const std::vector<Row> &rows, std::ostream &out)
{
    const std::string stem = Stem(tablePath);
    const std::string macro = MacroName(stem);
    out << "// Made by kv_export_names from " << stem
        << ".table: change the table, not this file.\n"
        << "#ifndef " << macro << "_TABLE_H\n"
        << "#define " << macro << "_TABLE_H\n\n"
        << "// One X(name, parameters, result, lookup, family, action) per row.\n"
        << "#define " << macro << "(X)";
    for (const Row &row : rows) {
        out << " \\\n    X(" << row.name << ", " << row.params << ", " << row.result << ", "
            << LookupMacro(row) << ", " << FamilyStruct(row) << ", " << row.action << ")";
    }
    out << "\n\n#endif // " << macro << "_TABLE_H\n";
}

void WriteVersionScript(
    bool scriptFunctions, const std::vector<std::string> &tables, std::ostream &out)
{
    std::vector<std::string> names;
    for (const Listed &listed : Names()) {
        if (listed.group == EntryPoint || scriptFunctions)
            names.push_back(listed.name);
    }
    if (scriptFunctions) {
        std::set<std::string> seen(names.begin(), names.end());
        for (const std::string &table : tables) {
            for (const Row &row : ReadTable(table)) {
                if (!seen.insert(row.name).second)
                    throw TableError { Where(table, row.line) + row.name + " is exported already" };
                names.push_back(row.name);
            }
        }
    }
    out << "{\n  global:\n";
    for (const std::string &name : names)
        out << "    " << name << ";\n";
    out << "  local:\n    *;\n};\n";
}

bool WriteFile(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::trunc);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

int Usage(const char *program)
{
    std::fprintf(stderr,
        "usage: %s header TABLE HEADER\n"
        "       %s scriptora|pagesmith MAP [TABLE...]\n",
        program, program);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return Usage(argv[0]);
    const std::string mode = argv[1];
    const bool header = mode == "header";
    if (header ? argc != 4 : mode != "scriptora" && mode != "pagesmith")
        return Usage(argv[0]);
    const std::string output = header ? argv[3] : argv[2];
    std::ostringstream text;
    try {
        if (header)
            WriteHeader(argv[2], ReadTable(argv[2]), text);
        else
            WriteVersionScript(
                mode == "scriptora", std::vector<std::string>(argv + 3, argv + argc), text);
    } catch (const TableError &error) {
        std::fprintf(stderr, "%s\n", error.message.c_str());
        return 1;
    }
    if (!WriteFile(output, text.str())) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output.c_str());
        return 1;
    }
    return 0;
}
