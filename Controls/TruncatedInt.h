// int() of a double as the gauges need it: the fraction dropped, toward zero.
// Values outside int's range are held at its ends and NaN reads as 0, where a
// plain conversion would be undefined.
#ifndef TRUNCATED_INT_H
#define TRUNCATED_INT_H

#include <climits>
#include <cmath>

inline int TruncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

#endif // TRUNCATED_INT_H
