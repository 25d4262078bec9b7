// Small helpers shared by the calculation, report and controller tests.
#pragma once

#include "calc/solutionproblem.h"
#include "data/builtintable.h"
#include "data/compoundrecord.h"

#include <stdexcept>
#include <string_view>

namespace testing_support {

// A built-in row by its name.
inline data::CompoundRecord builtIn(std::string_view name)
{
    for (const auto& row : data::builtInCompounds()) {
        if (row.name.view() == name)
            return row;
    }
    throw std::runtime_error("no such built-in compound");
}

// A solute without a density model.
inline data::CompoundRecord plainSolute(std::string_view formula = "NaCl", std::string_view name = "Salt")
{
    data::CompoundRecord compound = data::emptyCompoundRecord();
    compound.formula.assign(formula);
    compound.name.assign(name);
    return compound;
}

// Sets what the solute comes from and what fills the flask for one of the four modes.
inline void setMode(calc::SolutionProblem& problem, calc::Mode mode)
{
    const bool solution = mode == calc::Mode::Dilution || mode == calc::Mode::Mixing;
    const bool second = mode == calc::Mode::SolidInSolution || mode == calc::Mode::Mixing;
    problem.source = solution ? calc::SourceKind::Solution : calc::SourceKind::Solid;
    problem.diluent = second ? calc::DiluentKind::Solution : calc::DiluentKind::Water;
}

} // namespace testing_support
