#ifndef SIM_CHANNEL_H
#define SIM_CHANNEL_H

#include "KVHost.h"

#include <string>
#include <vector>

// One channel of the simulated target with the record the host hands out. The
// record's pointers designate the vectors below; call sync() after changing
// their sizes.
struct SimChannel
{
    std::string name;
    std::string unit;
    int decimals = 1;
    KVChannelRecord record {};
    float current = 0.0f;
    std::vector<float> values;
    std::vector<float> xAxis;
    std::vector<float> yAxis;

    void sync();
    // The unit and decimals as the format block carries them.
    void writeFormat();
};

// Kinds of KVChannelRecord::kind.
constexpr int kSingleValueChannel = 0;
constexpr int kTable1DChannel = 2;
constexpr int kTable2DChannel = 4;

#endif // SIM_CHANNEL_H
