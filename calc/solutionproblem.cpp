/*
 * Builds the two starting problems, which differ only in the desired solution's density.
 */
#include "calc/solutionproblem.h"

namespace calc {

SolutionProblem startupProblem()
{
    SolutionProblem problem;
    problem.density[kDesired] = 0.9982;
    return problem;
}

SolutionProblem newProblem()
{
    return SolutionProblem{};
}

} // namespace calc
