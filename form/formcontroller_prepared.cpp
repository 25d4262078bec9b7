// The solution as prepared: the amount the user recorded for the current problem, the concentration it
// made with its uncertainty, and the balance's minimum-weight check on the mass to weigh.
#include "form/formcontroller.h"

#include "form/formcontrols.h"

namespace form {

// A recorded amount belongs to one solute, weighed or measured; another solute or another kind of amount
// makes it meaningless.
std::string FormController::asPreparedKey() const
{
    return m_compound.formula.str() + (calc::recordsMass(m_problem.mode()) ? "|mass" : "|volume");
}

void FormController::evaluateAsPrepared()
{
    if (m_asPreparedInput.actualAmount != 0 && asPreparedKey() != m_asPreparedKey)
        m_asPreparedInput.actualAmount = 0;
    m_asPrepared = calc::asPrepared(m_problem, m_compound, m_asPreparedInput);
}

Effects FormController::setAsPrepared(const calc::AsPreparedInput& input)
{
    m_asPreparedInput = input;
    m_asPreparedKey = asPreparedKey();
    // The mass result's tooltip and colour follow the balance; calculate() also recomposes a shown report.
    Effects effects = calculate();
    if (!m_form.reportShown)
        m_reportCurrent = false;
    return effects;
}

} // namespace form
