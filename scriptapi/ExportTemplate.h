// The one shape of every script widget export: on the GUI thread and under
// this library's module state, find a control of the page shown by its "id"
// attribute (and, for a family, by its type string), carry out one operation
// on the widget it acts through and hand the result back in C form.
//
// The family tables (the *.table files beside this one) hold one row per
// export. The build makes each into a header of X-macro rows, which the
// family's header expands through the row macros at the end of this file
// into declarations and the family's source file into definitions.
#ifndef EXPORT_TEMPLATE_H
#define EXPORT_TEMPLATE_H

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

#include "Export.h"
#include "GuiCall.h"
#include "LiveLayout.h"
#include "XmlControl.h"
#include "afxwin.h"

namespace ScriptApi {

// Argument words. Each has the size and passing of the C type a script
// hands over (a 32-bit int, a pointer), so it can stand in an export's
// parameter list.

// A 32-bit argument of which only the low byte is read.
struct Bool
{
    constexpr Bool(int32_t value = 0)
        : raw(value)
    {
    }
    int32_t raw;
    operator bool() const { return (raw & 0xff) != 0; }
};

// NUL-terminated UTF-8; a null pointer reads as the empty text.
struct Text
{
    constexpr Text(const char *text = nullptr)
        : raw(text)
    {
    }
    const char *raw;
    QString ToQString() const { return raw ? QString::fromUtf8(raw) : QString(); }
    operator QString() const { return ToQString(); }
};

static_assert(sizeof(Bool) == sizeof(int32_t) && std::is_trivially_copyable_v<Bool>);
static_assert(sizeof(Text) == sizeof(const char *) && std::is_trivially_copyable_v<Text>);

// Result words; Bool and Text are shared with the arguments.
struct Void
{
};
using Int = int32_t;
using Double = double;

// A new malloc'd copy of the text's UTF-8 bytes with a terminating NUL. The
// buffer passes to the caller, who releases it with free().
char *NewTextBuffer(const QString &text);

// How an operation's value becomes an export's result, and the result when
// no control matches.
template <class Word> struct Result;

template <> struct Result<Void>
{
    using Type = void;
    static void None() { }
};

template <> struct Result<Bool>
{
    using Type = bool;
    template <class V> static bool From(const V &value) { return static_cast<bool>(value); }
    static bool None() { return false; }
};

template <> struct Result<Int>
{
    using Type = int32_t;
    template <class V> static int32_t From(const V &value) { return static_cast<int32_t>(value); }
    static int32_t None() { return 0; }
};

template <> struct Result<Double>
{
    using Type = double;
    template <class V> static double From(const V &value) { return static_cast<double>(value); }
    static double None() { return 0.0; }
};

template <> struct Result<Text>
{
    using Type = char *;
    static char *From(const QString &value) { return NewTextBuffer(value); }
    static char *None() { return NewTextBuffer(QString()); }
};

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};

// Runs the operation and converts its value; an operation that may find
// nothing to act on (a table item) gives an optional, empty for nothing.
template <class Word, class Op, class... Targets>
typename Result<Word>::Type Finish(Op &op, Targets *...targets)
{
    if constexpr (std::is_same_v<Word, Void>) {
        op(targets...);
    } else {
        auto value = op(targets...);
        if constexpr (IsOptional<decltype(value)>::value) {
            if (!value)
                return Result<Word>::None();
            return Result<Word>::From(*value);
        } else {
            return Result<Word>::From(value);
        }
    }
}

// Exact byte comparison, length included.
inline bool SameBytes(const QByteArray &bytes, const char *text, size_t length)
{
    return static_cast<size_t>(bytes.size()) == length
        && std::memcmp(bytes.constData(), text, length) == 0;
}

// The control as a family's class when it has the family's type string.
template <class Family> typename Family::Control *AsFamily(XmlControl *control)
{
    if (!control || !control->record)
        return nullptr;
    if (!SameBytes(control->record->type, Family::type, sizeof(Family::type) - 1))
        return nullptr;
    return dynamic_cast<typename Family::Control *>(control);
}

// The widget a generic export acts on, chosen by the control's type string;
// null for a type without a row (the rich-text editor and the car gauges).
QWidget *GenericWidget(XmlControl *control);

// Family lookup, first match: the operation gets (control, widget).
template <class Family, class Word, class Op>
typename Result<Word>::Type FirstMatch(const char *id, Op op)
{
    return CallOnGuiThread([&]() -> typename Result<Word>::Type {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        for (XmlControl *candidate : CurrentPageControlsWithId(id)) {
            auto *control = AsFamily<Family>(candidate);
            if (!control)
                continue;
            auto *widget = control->DisplayWidget();
            if (!widget)
                break;
            return Finish<Word>(op, control, widget);
        }
        return Result<Word>::None();
    });
}

// Family lookup, every match in page order (setters only).
template <class Family, class Word, class Op> void EveryMatch(const char *id, Op op)
{
    static_assert(std::is_same_v<Word, Void>, "every-match exports have no result");
    CallOnGuiThread([&] {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        for (XmlControl *candidate : CurrentPageControlsWithId(id)) {
            auto *control = AsFamily<Family>(candidate);
            if (!control)
                continue;
            if (auto *widget = control->DisplayWidget())
                op(control, widget);
        }
    });
}

// Generic lookup: the first control with the id whose type the dispatch
// table handles; the operation gets its widget.
template <class Word, class Op> typename Result<Word>::Type GenericMatch(const char *id, Op op)
{
    return CallOnGuiThread([&]() -> typename Result<Word>::Type {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        for (XmlControl *candidate : CurrentPageControlsWithId(id)) {
            if (QWidget *widget = GenericWidget(candidate))
                return Finish<Word>(op, widget);
        }
        return Result<Word>::None();
    });
}

// Value filters.
inline bool OneOf(int32_t value, std::initializer_list<int32_t> allowed)
{
    for (int32_t a : allowed) {
        if (value == a)
            return true;
    }
    return false;
}

// True when first + count, which Qt works out in int, stays within int.
inline bool SumFitsInt(int64_t first, int64_t count)
{
    const int64_t sum = first + count;
    return sum >= INT32_MIN && sum <= INT32_MAX;
}

// Exactly one of the seven alignment flags a script may set on its own.
inline bool SingleAlignmentFlag(int32_t value)
{
    return OneOf(value, { 0x1, 0x2, 0x4, 0x8, 0x20, 0x40, 0x80 });
}

} // namespace ScriptApi

// The argument words as the family tables' parameter lists name them.
using ScriptBool = ScriptApi::Bool;
using ScriptText = ScriptApi::Text;

// Carries out call only when allowed holds.
#define KV_ONLY_IF(allowed, call) ((allowed) ? static_cast<void>(call) : static_cast<void>(0))

#define KV_SCRIPT_PARAMS(...) (const char *id, ##__VA_ARGS__)
#define KV_SCRIPT_RESULT(Word) ScriptApi::Result<ScriptApi::Word>::Type

// Declaration of one export (for callers in the same program, e.g. tests).
// Every family header expands its table through it, so a program that only
// wants the names defines its own before including them.
#ifndef KV_DECLARE_SCRIPT_EXPORT
#define KV_DECLARE_SCRIPT_EXPORT(Name, Params, Word, ...)                                          \
    KV_EXPORT KV_SCRIPT_RESULT(Word)                                                               \
    KVEXPORTCALL Name KV_SCRIPT_PARAMS Params;
#endif

// Definition of one family export acting on the first match; Action sees
// `control` (the control) and `w` (the widget it acts through).
#define KV_DEFINE_FIRST_MATCH(Family, Name, Params, Word, Action)                                  \
    KV_EXPORT KV_SCRIPT_RESULT(Word)                                                               \
    KVEXPORTCALL Name KV_SCRIPT_PARAMS Params                                                      \
    {                                                                                              \
        return ScriptApi::FirstMatch<Family, ScriptApi::Word>(                                     \
            id, [&]([[maybe_unused]] auto *control, [[maybe_unused]] auto *w) { return Action; }); \
    }

// Definition of one family export acting on every match.
#define KV_DEFINE_EVERY_MATCH(Family, Name, Params, Word, Action)                                  \
    KV_EXPORT KV_SCRIPT_RESULT(Word)                                                               \
    KVEXPORTCALL Name KV_SCRIPT_PARAMS Params                                                      \
    {                                                                                              \
        ScriptApi::EveryMatch<Family, ScriptApi::Word>(                                            \
            id, [&]([[maybe_unused]] auto *control, [[maybe_unused]] auto *w) { Action; });        \
    }

// Definition of one generic export; Action sees `w`, a QWidget. Its rows
// name no family (AnyFamily): the control's type selects the widget.
#define KV_DEFINE_GENERIC(AnyFamily, Name, Params, Word, Action)                                   \
    KV_EXPORT KV_SCRIPT_RESULT(Word)                                                               \
    KVEXPORTCALL Name KV_SCRIPT_PARAMS Params                                                      \
    {                                                                                              \
        return ScriptApi::GenericMatch<ScriptApi::Word>(id, [&](QWidget *w) { return Action; });   \
    }

// Definition of one table row: its lookup (FIRST_MATCH, EVERY_MATCH,
// GENERIC, or a lookup of the family's own such as ITEM_MATCH) picks the
// definition above.
#define KV_DEFINE_SCRIPT_EXPORT(Name, Params, Word, Lookup, Family, Action)                        \
    KV_DEFINE_##Lookup(Family, Name, Params, Word, Action)

#endif // EXPORT_TEMPLATE_H
