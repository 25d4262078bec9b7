/*
 * Holds the working copy of the built-in compounds and looks compounds up by exact formula weight.
 * The constructor copies the rows and sets the display order to the identity. LookupCompound
 * overwrites a record and, when several rows share the key, writes those candidates to the front
 * of that order.
 */
#include "data/compoundtable.h"

#include "data/builtintable.h"
#include "data/strings.h"

#include <cassert>
#include <numeric>

namespace data {

CompoundTable::CompoundTable()
    : m_rows(builtInCompounds().begin(), builtInCompounds().end()), m_displayOrder(m_rows.size())
{
    // The initializer sized m_displayOrder to the row count; this fills it with 0, 1, ...,
    // count-1.
    resetDisplayOrder();
}

const CompoundRecord& CompoundTable::row(int i) const
{
    assert(i >= 0 && i < count());
    return m_rows[static_cast<std::size_t>(i)];
}

void CompoundTable::resetDisplayOrder()
{
    std::iota(m_displayOrder.begin(), m_displayOrder.end(), 0);
}

int LookupCompound(CompoundRecord& compound, CompoundTable& table)
{
    const double key = compound.formulaWeight;
    if (key == 0) {
        compound = emptyCompoundRecord();
        return 0;
    }
    std::vector<int> matches;
    for (int i = 0; i < table.count(); ++i) {
        if (table.row(i).formulaWeight == key)
            matches.push_back(i);
    }
    if (matches.empty()) {
        compound = emptyCompoundRecord();
        // If the string cannot be loaded, the name is left empty.
        compound.name.assign(LoadString(kUnknownCompoundString).value_or(""));
        return 0;
    }
    compound = table.row(matches.front());
    compound.tableIndex = matches.front();
    // Example: if rows 12 and 40 share the key, the record becomes row 12 with tableIndex 12,
    // order[0] = 12, order[1] = 40, and the result is 2. Later positions keep their earlier
    // values.
    if (matches.size() > 1) {
        auto& order = table.displayOrder();
        for (std::size_t k = 0; k < matches.size() && k < order.size(); ++k)
            order[k] = matches[k];
    }
    return static_cast<int>(matches.size());
}

std::string_view specialHazardCode(int index)
{
    // Index 3 combines the codes of indexes 1 and 2.
    switch (index) {
    case 1:
        return "OX";
    case 2:
        return "W";
    case 3:
        return "OX,W";
    default:
        return "";
    }
}

std::string_view nfpaSourceName(NfpaSource source)
{
    switch (source) {
    case NfpaSource::PubChemHsdb:
        return "PubChem (HSDB)";
    case NfpaSource::Wikipedia:
        return "Wikipedia";
    case NfpaSource::SupplierSds:
        return "supplier's safety data sheet";
    case NfpaSource::CameoChemicals:
        return "NOAA CAMEO Chemicals";
    case NfpaSource::SafetyCard:
        return "International Chemical Safety Card";
    case NfpaSource::NewJerseyFactSheet:
        return "New Jersey Right to Know fact sheet";
    case NfpaSource::Unsourced:
    case NfpaSource::Given:
        break;
    }
    return "";
}

} // namespace data
