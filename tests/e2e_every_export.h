// Calls each script widget export of a loaded plug-in once, with zero
// arguments, as a script might when no control has the id.
#ifndef E2E_EVERY_EXPORT_H
#define E2E_EVERY_EXPORT_H

#include <functional>
#include <string>
#include <vector>

struct ExportSweep
{
    std::vector<std::string> called;
    // One line per export that is missing or answered other than a getter
    // answers when nothing matches (false, 0, 0.0 or an empty new text).
    std::vector<std::string> faults;
};

ExportSweep CallEveryWidgetExport(
    const std::function<void *(const char *)> &lookup, const char *id);

#endif // E2E_EVERY_EXPORT_H
