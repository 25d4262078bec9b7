// One compound of the built-in table; the same record serves as the current compound of the problem
// and as the empty record.
#pragma once

#include "text/fixedtext.h"

#include <array>
#include <cstdint>

namespace data {

// Who published a row's NFPA 704 ratings; data/reference/compound-reference.csv names the page itself.
enum class NfpaSource : std::int32_t {
    Unsourced,          // general knowledge, no published rating found
    Given,              // fixed with the table's definition and matching no published rating
    PubChemHsdb,        // PubChem's "NFPA Hazard Classification" (HSDB records)
    Wikipedia,          // the English Wikipedia chembox
    SupplierSds,        // a supplier's safety data sheet
    CameoChemicals,     // NOAA CAMEO Chemicals
    SafetyCard,         // an International Chemical Safety Card
    NewJerseyFactSheet, // a New Jersey Right to Know hazardous substance fact sheet
};

// The form a compound is supplied in, and so taken as when it is chosen: a solid to weigh or a solution to
// measure out. Its value is its share of the problem's mode (calc::Mode).
enum class SourceKind : std::int32_t { Solid = 0, Solution = 1 };

// Texts are Windows-1252. Fields keep the order and capacities of the stored table.
struct CompoundRecord {
    double formulaWeight = 0;       // g/mol, three decimals; the lookup key; 0 = no compound
    text::FixedText<30> formula;    // empirical formula as shown, in the engine's notation ("(NH4)2SO4")
    text::FixedText<62> name;       // substance name; "Unknown compound" after a failed lookup
    text::FixedText<30> cas;        // CAS registry number ("64-19-7")
    text::FixedText<510> synonyms;  // other names separated by "; "; may be empty
    std::int32_t health = 0;        // NFPA 704 health rating 0..4 (blue)
    std::int32_t flammability = 0;  // NFPA 704 flammability 0..4 (red)
    std::int32_t instability = 0;   // NFPA 704 instability 0..4 (yellow)
    std::int32_t special = 0;       // index into the special-hazard codes 0..3 (white)
    double densityTemperature = 20; // °C at which the density data hold
    // Mass percent of the commercial reagent; without a density polynomial, the one percent at which
    // densityCoefficients[0] holds.
    double reagentPercent = 100;
    // a0..a6 of rho(w) = a0 + a1 w + ... + a6 w^6, w in mass percent, rho in g/mL. Without a polynomial a0
    // alone is the density at reagentPercent, or 0 when no density is known.
    std::array<double, 7> densityCoefficients = {};
    std::int32_t densityLimit = 0; // top of 0..limit (whole mass percent) where the polynomial holds; 0 = none
    SourceKind sourceKind = SourceKind::Solid; // supplied as; the problem's source starts from it
    std::int32_t hydrateTenths = 0; // ten times the waters of crystallisation of the form on hand; 0 = anhydrous
    text::FixedText<32> hydrateCas; // CAS number of that hydrate; empty when hydrateTenths is 0
    // 0 in a table row. In the current compound: the working-table row it came from, or that row minus the
    // compound count when it was chosen through the database and not yet taken over.
    std::int32_t tableIndex = 0;
    // Where the four NFPA fields were read; travels with them so the diamond can name it.
    NfpaSource nfpaSource = NfpaSource::Unsourced;

    bool hasDensityPolynomial() const { return densityLimit != 0; }
};

// The record the current compound holds when there is no compound: all zero or empty except a density
// temperature of 20 °C and a reagent percent of 100.
inline CompoundRecord emptyCompoundRecord()
{
    return CompoundRecord{};
}

} // namespace data
