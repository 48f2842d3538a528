/*
 * Calls the plug-in's widget exports one after another with an id and zero arguments, and reports
 * the ones that are missing or answer with something other than a zero or empty result. The
 * redefined macro turns each row of the included headers into a declaration and a static
 * registration, so the list is filled before main runs. Each entry keeps a caller typed from its
 * declaration, which casts the untyped address from the lookup back to that type.
 */
#include "e2e_every_export.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "ExportTemplate.h"

namespace {

using Caller = std::function<std::string(void *, const char *)>;

struct Entry
{
    const char *name;
    Caller call;
};

// Built on first use, so the registrations that run during static initialisation find it
// constructed.
std::vector<Entry> &Exports()
{
    static std::vector<Entry> exports;
    return exports;
}

// An empty string stands for the no-match answer; an Int result of 5 gives "the value 5". A text
// belongs to the caller, so it is copied and then freed.
template <class R> std::string Check(R result)
{
    if constexpr (std::is_same_v<R, char *>) {
        if (!result)
            return "a null text";
        const std::string text(result);
        std::free(result);
        return text.empty() ? std::string() : "the text \"" + text + "\"";
    } else {
        return result == R {} ? std::string() : "the value " + std::to_string(result);
    }
}

// The pointer serves only to deduce R and Args; the address called is the one passed in later.
template <class R, class... Args> Caller MakeCaller(R (*)(const char *, Args...))
{
    return [](void *symbol, const char *id) -> std::string {
        auto *function = reinterpret_cast<R (*)(const char *, Args...)>(symbol);
        if constexpr (std::is_void_v<R>) {
            function(id, Args {}...);
            return {};
        } else {
            return Check(function(id, Args {}...));
        }
    };
}

// Returns a value only so that a static's initialiser can run it.
template <class F> int Register(const char *name)
{
    Exports().push_back({ name, MakeCaller(static_cast<F *>(nullptr)) });
    return 0;
}

} // namespace

// Every row of the family tables declares its export and records its name and
// type; the definitions are the loaded plug-in's, reached by name.
#undef KV_DECLARE_SCRIPT_EXPORT
#define KV_DECLARE_SCRIPT_EXPORT(Name, Params, Word, ...)                                          \
    KV_EXPORT KV_SCRIPT_RESULT(Word)                                                               \
    KVEXPORTCALL Name KV_SCRIPT_PARAMS Params;                                                     \
    static const int kRegistered##Name = Register<decltype(Name)>(#Name);

#include "ButtonExports.h"
#include "ComboboxExports.h"
#include "DialSliderExports.h"
#include "EditExports.h"
#include "GenericExports.h"
#include "LcdRichEditExports.h"
#include "ProgressbarExports.h"
#include "SpinboxExports.h"
#include "TableExports.h"
#include "TableItemExports.h"
#include "TextExports.h"

ExportSweep CallEveryWidgetExport(const std::function<void *(const char *)> &lookup, const char *id)
{
    ExportSweep sweep;
    for (const Entry &entry : Exports()) {
        void *symbol = lookup(entry.name);
        if (!symbol) {
            sweep.faults.push_back(std::string(entry.name) + " is not exported");
            continue;
        }
        const std::string fault = entry.call(symbol, id);
        sweep.called.push_back(entry.name);
        if (!fault.empty())
            sweep.faults.push_back(std::string(entry.name) + " gave " + fault);
    }
    return sweep;
}
