// The working compound table: the writable copy of the built-in rows with the display order that the
// database window sorts and the lookup by formula weight fills with candidates.
#pragma once

#include "data/compoundrecord.h"

#include <string_view>
#include <vector>

namespace data {

class CompoundTable {
public:
    // A copy of the built-in rows, display order 0 .. count-1.
    CompoundTable();

    int count() const { return static_cast<int>(m_rows.size()); }
    // Row i, 0 <= i < count(); i outside that range is a programming error (checked in debug builds).
    const CompoundRecord& row(int i) const;

    // A permutation of row indexes used for listing; its first positions hold the candidates after a
    // lookup that matched several rows.
    const std::vector<int>& displayOrder() const { return m_displayOrder; }
    std::vector<int>& displayOrder() { return m_displayOrder; }
    void resetDisplayOrder();

private:
    std::vector<CompoundRecord> m_rows;
    std::vector<int> m_displayOrder;
};

// Looks up compound.formulaWeight (compared exactly, so only a key rounded to three decimals can match)
// and overwrites the whole record:
// - key 0: the empty record; result 0; the display order is untouched;
// - no match: the empty record named "Unknown compound"; result 0;
// - matches: the first matching row, with tableIndex set to its row index; result the number of matches.
//   With several matches their row indexes are written, in table order, to the first positions of the
//   table's display order.
int LookupCompound(CompoundRecord& compound, CompoundTable& table);

// Special-hazard code of the NFPA 704 white field: "", "OX", "W", "OX,W"; "" for any other index.
std::string_view specialHazardCode(int index);

// Short name of the publisher of a row's NFPA 704 ratings ("PubChem (HSDB)"), or "" for ratings that no
// published source gives (unsourced, or the table's own).
std::string_view nfpaSourceName(NfpaSource source);

} // namespace data
