#include "SimChannel.h"

#include <algorithm>
#include <cstring>

void SimChannel::sync()
{
    record.currentValue = &current;
    record.valueCount = int32_t(values.size());
    record.values = values.empty() ? nullptr : values.data();
    record.xCount = int32_t(xAxis.size());
    record.xValues = xAxis.empty() ? nullptr : xAxis.data();
    record.yCount = int32_t(yAxis.size());
    record.yValues = yAxis.empty() ? nullptr : yAxis.data();
    writeFormat();
}

void SimChannel::writeFormat()
{
    std::memset(record.formatBlock, 0, sizeof(record.formatBlock));
    record.formatBlock[0] = char(std::clamp(decimals, 0, 9));
    const size_t room = sizeof(record.formatBlock) - 2;
    std::memcpy(record.formatBlock + 1, unit.data(), std::min(unit.size(), room));
}
