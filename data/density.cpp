/*
 * Evaluates sextic polynomials: a solution's density from the caller's coefficients, and water's
 * density from one of two built-in coefficient sets.
 */
#include "data/density.h"

#include <cmath>

namespace data {

namespace {

double sextic(double x, const std::array<double, 7>& c)
{
    // The order of the additions is fixed so that every platform gives the same last digit.
    double sum = c[6] * std::pow(x, 6) + c[5] * std::pow(x, 5);
    sum += c[4] * std::pow(x, 4);
    sum += c[3] * std::pow(x, 3);
    sum += c[2] * (x * x);
    sum += c[1] * x;
    sum += c[0];
    return sum;
}

constexpr std::array<double, 7> kWaterBelow30 = {0.999839,    6.82222e-05,  -9.148648e-06, 1.057607e-07,
                                                 -1.3716e-09, 1.059339e-11, -9.166279e-15};
constexpr std::array<double, 7> kWaterFrom30 = {0.9998694,     6.264767e-05, -8.61798e-06, 7.876483e-08,
                                                -6.862452e-10, 3.72635e-12,  -8.993526e-15};

} // namespace

double SolutionDensity(double massPercent, const std::array<double, 7>& coefficients)
{
    return sextic(massPercent, coefficients);
}

double WaterDensity(double temperatureC)
{
    // The lower set serves temperatures below 30 °C; exactly 30 °C and above use the upper set.
    return sextic(temperatureC, temperatureC < 30 ? kWaterBelow30 : kWaterFrom30);
}

} // namespace data
