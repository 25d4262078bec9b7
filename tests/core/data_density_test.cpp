/*
 * Checks the water density function, which switches between two sixth-degree polynomials at 30 °C,
 * and the density polynomials of two built-in table rows against published solution densities.
 */
#include "data/builtintable.h"
#include "data/density.h"

#include <gtest/gtest.h>

namespace {

TEST(WaterDensity, UsesOneSexticBelowThirtyDegreesAndAnotherFromThirty)
{
    EXPECT_NEAR(data::WaterDensity(20), 0.998203926606144, 1e-15);
    // 30 °C belongs to the second set: b0 + b1 t + ... with t = 30.
    double t = 30, expected = 0;
    const double b[7] = {0.9998694,     6.264767e-05, -8.61798e-06, 7.876483e-08,
                         -6.862452e-10, 3.72635e-12,  -8.993526e-15};
    // Horner's rule: starting from the highest coefficient, each step multiplies by t and adds the
    // next lower one, giving the second polynomial's value at t = 30.
    for (int k = 6; k >= 0; --k)
        expected = expected * t + b[k];
    EXPECT_NEAR(data::WaterDensity(30), expected, 1e-15);
    EXPECT_NEAR(data::WaterDensity(30), 0.99565, 5e-5);
    EXPECT_GT(data::WaterDensity(29.999), data::WaterDensity(30)); // no jump upwards at the switch
}

TEST(SolutionDensity, EvaluatesARowsPolynomial)
{
    // Index 140 is the 141st stored row; the name assertion stops the test if the table order
    // shifts.
    const auto& salt = data::builtInCompounds()[140];
    ASSERT_EQ(salt.name, "Sodium chloride");
    // At 0 % the polynomial reduces to its constant term, so the match is exact.
    EXPECT_NEAR(data::SolutionDensity(0, salt.densityCoefficients), 0.9981675, 1e-15);
    EXPECT_NEAR(data::SolutionDensity(10, salt.densityCoefficients), 1.0707, 5e-4); // CRC: 1.0707 at 10 % and 20 °C
    EXPECT_NEAR(data::SolutionDensity(26, salt.densityCoefficients), 1.1972, 1e-3);
    const auto& acid = data::builtInCompounds()[62];
    ASSERT_EQ(acid.name, "Hydrochloric acid");
    EXPECT_NEAR(data::SolutionDensity(37.2, acid.densityCoefficients), 1.185, 2e-3);
}

} // namespace
