// Density models: a compound's aqueous solution as a function of its mass percent, and pure water as a
// function of temperature.
#pragma once

#include <array>

namespace data {

// rho(w) = a0 + a1 w + ... + a6 w^6 in g/mL, w in mass percent (0..100) of the anhydrous compound.
// Summed from the highest power down; the model's range is not enforced here.
double SolutionDensity(double massPercent, const std::array<double, 7>& coefficients);

// Density of pure water in g/mL at a temperature in °C: one sextic below 30 °C, another from 30 °C on.
// rho_w(20) = 0.998203926606...
double WaterDensity(double temperatureC);

} // namespace data
