// Checks on the compiled compound table as a whole: identities, invariants and the density models. They
// guard the data file against edits that the generator cannot judge (a wrong check digit, a lost row, a
// polynomial that leaves the plausible range).
#include "data/builtintable.h"
#include "data/density.h"
#include "data/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

using data::CompoundRecord;

// Bound once by reference and shared by every test and helper below; indices into it rely on the
// stored order that kListed pins.
const auto& rows = data::builtInCompounds();

// A CAS registry number is 2-7 digits, 2 digits and a check digit, joined by hyphens; the check digit is
// the sum of the other digits weighted 1, 2, 3... from the right, modulo 10.
bool validCas(std::string_view cas)
{
    // first and second are the outermost hyphens. Requiring them to differ, first to sit at index
    // 2 to 7 and second three past first leaves exactly two characters between them and one after
    // second.
    const auto first = cas.find('-');
    const auto second = cas.rfind('-');
    if (first == std::string_view::npos || first == second || first < 2 || first > 7 || second != first + 3 ||
        second + 2 != cas.size())
        return false;
    int sum = 0;
    int weight = 1;
    // Walks leftwards from just before the second hyphen and skips the first, so the weights rise
    // 1, 2, 3... from the rightmost digit. For 7732-18-5 the sum is 8*1+1*2+2*3+3*4+7*5+7*6 = 105,
    // and 105 % 10 = 5 matches the check digit.
    for (std::size_t i = second; i-- > 0;) {
        if (i == first)
            continue;
        // Any non-digit in the first two parts, such as the letter in 7732-1a-5 or a second hyphen
        // next to the first, rejects the number.
        if (!std::isdigit(static_cast<unsigned char>(cas[i])))
            return false;
        sum += weight++ * (cas[i] - '0');
    }
    const char check = cas.back();
    // The check character must itself be a digit; 7732-18-4 has the right shape, but its sum of
    // 105 ends in 5, not 4.
    return std::isdigit(static_cast<unsigned char>(check)) && sum % 10 == check - '0';
}

TEST(TableChecks, CasCheckRecognisesGoodAndBadNumbers)
{
    // 2099990-00-6 has a seven-digit first part, the longest the shape check accepts.
    for (const char* good : {"7732-18-5", "64-19-7", "13520-66-6", "7758-99-8", "1336-21-6", "2099990-00-6"})
        EXPECT_TRUE(validCas(good)) << good;
    // A wrong check digit, a leading blank, missing or misplaced hyphens, a letter, a first part of 1 or 8 digits.
    for (const char* bad : {"7732-18-4", " 7784-31-8", "7732185", "77-3218-5", "7-18-5", "7732-1a-5", "7732-18-", "",
                            "7732-18-55", "20999900-00-4"})
        EXPECT_FALSE(validCas(bad)) << bad;
}

TEST(TableChecks, EveryCasAndHydrateCasPassesItsCheckDigit)
{
    for (const auto& row : rows) {
        // view() hands the stored text to validCas as a string_view; the quotes in the message
        // make stray blanks visible.
        EXPECT_TRUE(validCas(row.cas.view())) << row.name << ": '" << row.cas << "'";
        // A row without water of hydration must leave hydrateCas empty, and a hydrate row must
        // carry its own valid number.
        if (row.hydrateTenths == 0) {
            EXPECT_TRUE(row.hydrateCas.empty()) << row.name;
        } else {
            EXPECT_TRUE(validCas(row.hydrateCas.view())) << row.name << ": '" << row.hydrateCas << "'";
        }
    }
}

TEST(TableChecks, OnlyAmmoniaAndAmmoniumHydroxideShareACasNumber)
{
    std::map<std::string, std::string> seen;
    for (const auto& row : rows) {
        // emplace keeps the first name for each CAS number and returns fresh = false on a repeat,
        // with at pointing to the earlier entry; only Ammonia followed by Ammonium hydroxide may
        // repeat, in that order.
        const auto [at, fresh] = seen.emplace(row.cas.str(), row.name.str());
        if (!fresh) {
            EXPECT_TRUE(at->second == "Ammonia" && row.name == "Ammonium hydroxide")
                << row.name << " repeats the CAS number of " << at->second;
        }
    }
    // Zero-based rows 8 and 9 are that pair, so the two also stay adjacent.
    EXPECT_EQ(rows[8].cas, "1336-21-6");
    EXPECT_EQ(rows[9].cas, "1336-21-6");
}

// Expected identity of one row; formulaWeight is compared exactly, so it must carry the table's
// digits in full.
struct Listed {
    const char* formula;
    const char* name;
    double formulaWeight;
};

// Every row in stored order with its formula and formula weight as the table defines them.
constexpr std::array<Listed, 176> kListed = {{
    {"C2H4O", "Acetaldehyde", 44.053},
    {"C2H5NO", "Acetamide", 59.067},
    {"CH3COOH", "Acetic acid", 60.052},
    {"C3H6O", "Acetone", 58.079},
    {"C2H3N", "Acetonitrile", 41.052},
    {"AlCl3", "Aluminium chloride", 133.341},
    {"Al(NO3)3", "Aluminium nitrate", 212.996},
    {"Al2(SO4)3", "Aluminium sulfate", 342.151},
    {"NH3", "Ammonia", 17.031},
    {"NH4OH", "Ammonium hydroxide", 35.046},
    {"CH3COONH4", "Ammonium acetate", 77.082},
    {"(NH4)2CO3", "Ammonium carbonate", 96.086},
    {"NH4Cl", "Ammonium chloride", 53.491},
    {"(NH4)2Cr2O7", "Ammonium dichromate", 252.065},
    {"NH4NO3", "Ammonium nitrate", 80.043},
    {"(NH4)2C2O4", "Ammonium oxalate", 124.096},
    {"(NH4)2SO4", "Ammonium sulfate", 132.140},
    {"SbCl3", "Antimony(III) chloride", 228.119},
    {"SbCl5", "Antimony(V) chloride", 299.025},
    {"BaCl2", "Barium chloride", 208.233},
    {"Ba(OH)2", "Barium hydroxide", 171.342},
    {"Ba(NO3)2", "Barium nitrate", 261.337},
    {"BiCl3", "Bismuth(III) chloride", 315.339},
    {"Bi(NO3)3", "Bismuth(III) nitrate", 394.995},
    {"C4H10O", "Butan-1-ol", 74.122},
    {"C4H8O2", "Butanoic acid", 88.105},
    {"Cd(NO3)2", "Cadmium nitrate", 236.421},
    {"CdSO4", "Cadmium sulfate", 208.474},
    {"CaCl2", "Calcium chloride", 110.984},
    {"Ca(OH)2", "Calcium hydroxide", 74.093},
    {"Ca(NO3)2", "Calcium nitrate", 164.088},
    {"CaSO4", "Calcium sulfate", 136.141},
    {"CS2", "Carbon disulfide", 76.141},
    {"C2H3ClO2", "Chloroacetic acid", 94.497},
    {"CHCl3", "Chloroform", 119.378},
    {"H2PtCl6", "Chloroplatinic acid", 409.818},
    {"CrCl3", "Chromium(III) chloride", 158.355},
    {"Cr(NO3)3", "Chromium(III) nitrate", 238.011},
    {"Cr2(SO4)3", "Chromium(III) sulfate", 392.180},
    {"CrO3", "Chromium(VI) oxide", 99.994},
    {"C6H8O7", "Citric acid", 192.124},
    {"Co(NO3)2", "Cobalt(II) nitrate", 182.943},
    {"CoSO4", "Cobalt(II) sulfate", 154.996},
    {"Cu2Cl2", "Copper(I) chloride", 197.998},
    {"CuCl2", "Copper(II) chloride", 134.452},
    {"Cu(NO3)2", "Copper(II) nitrate", 187.556},
    {"CuSO4", "Copper(II) sulfate", 159.609},
    {"C2H2Cl2O2", "Dichloroacetic acid", 128.942},
    {"(CH3CNOH)2", "Dimethyl glyoxime", 116.119},
    {"Na2C10H14N2O8", "EDTA, disodium salt", 336.206},
    {"C2H5OH", "Ethanol", 46.068},
    {"(C2H5)2O", "Ethyl ether", 74.122},
    {"(CH2OH)2", "Ethylene glycol", 62.068},
    {"CH2O", "Formaldehyde", 30.026},
    {"CH2O2", "Formic acid", 46.025},
    {"C6H12O6", "Fructose", 180.156},
    {"C6H12O6", "Glucose", 180.156},
    {"C3H8O3", "Glycerol", 92.094},
    {"HAuCl4", "Gold hydrogen chloride", 339.787},
    {"H2SiF6", "Hexafluorosilicic acid", 144.092},
    {"N2H4", "Hydrazine", 32.045},
    {"HBr", "Hydrobromic acid", 80.912},
    {"HCl", "Hydrochloric acid", 36.461},
    {"HCN", "Hydrocyanic acid", 27.025},
    {"HF", "Hydrofluoric acid", 20.006},
    {"H2O2", "Hydrogen peroxide", 34.015},
    {"HI", "Hydroiodic acid", 127.912},
    {"HIO3", "Iodic acid", 175.911},
    {"FeSO4+(NH4)2SO4", "Iron(II) ammonium sulfate", 284.047},
    {"FeSO4", "Iron(II) sulfate", 151.908},
    {"FeCl3", "Iron(III) chloride", 162.204},
    {"Fe(NO3)3", "Iron(III) nitrate", 241.860},
    {"Fe2(SO4)3", "Iron(III) sulfate", 399.878},
    {"C4H10O", "Isobutanol", 74.122},
    {"C3H6O3", "Lactic acid", 90.078},
    {"C12H22O11", "Lactose", 342.296},
    {"Pb(C2H3O2)2", "Lead(II) acetate", 325.288},
    {"PbCl2", "Lead(II) chloride", 278.106},
    {"Pb(NO3)2", "Lead(II) nitrate", 331.210},
    {"Pb(C2H3O2)4", "Lead(IV) acetate", 443.376},
    {"LiCl", "Lithium chloride", 42.394},
    {"MgCl2", "Magnesium chloride", 95.211},
    {"Mg(NO3)2", "Magnesium nitrate", 148.315},
    {"MgSO4", "Magnesium sulfate", 120.368},
    {"C4H4O4", "Maleic acid", 116.072},
    {"C3H4O4", "Malonic acid", 104.061},
    {"C12H22O11", "Maltose", 342.296},
    {"MnCl2", "Manganese(II) chloride", 125.844},
    {"MnSO4", "Manganese(II) sulfate", 151.001},
    {"C6H14O6", "Mannitol", 182.172},
    {"HgCl2", "Mercury(II) chloride", 271.496},
    {"Hg(NO3)2", "Mercury(II) nitrate", 324.600},
    {"HgSO4", "Mercury(II) sulfate", 296.653},
    {"CH3OH", "Methanol", 32.042},
    {"C3H6O2", "Methyl acetate", 74.079},
    {"NiCl2", "Nickel chloride", 129.599},
    {"Ni(NO3)2", "Nickel nitrate", 182.703},
    {"NiSO4", "Nickel sulfate", 154.756},
    {"C10H14N2", "Nicotine", 162.232},
    {"HNO3", "Nitric acid", 63.013},
    {"H2C2O4", "Oxalic acid", 90.035},
    {"C5H11OH", "Pentan-1-ol", 88.148},
    {"HClO4", "Perchloric acid", 100.459},
    {"C6H6O", "Phenol", 94.111},
    {"H3PO4", "Phosphoric acid", 97.995},
    {"KHCO3", "Potassium bicarbonate", 100.115},
    {"KBrO3", "Potassium bromate", 167.000},
    {"KBr", "Potassium bromide", 119.002},
    {"K2CO3", "Potassium carbonate", 138.206},
    {"KClO3", "Potassium chlorate", 122.549},
    {"KCl", "Potassium chloride", 74.551},
    {"K2CrO4", "Potassium chromate", 194.190},
    {"KCN", "Potassium cyanide", 65.116},
    {"K2Cr2O7", "Potassium dichromate", 294.185},
    {"KH2PO4", "Potassium dihydrogen phosphate", 136.086},
    {"K4Fe(CN)6", "Potassium hexacyanoferrate(II)", 368.343},
    {"K3Fe(CN)6", "Potassium hexacyanoferrate(III)", 329.244},
    {"K2HPO4", "Potassium hydrogen phosphate", 174.176},
    {"KOH", "Potassium hydroxide", 56.106},
    {"KIO3", "Potassium iodate", 214.001},
    {"KI", "Potassium iodide", 166.003},
    {"KNO3", "Potassium nitrate", 101.103},
    {"KNO2", "Potassium nitrite", 85.104},
    {"KMnO4", "Potassium permanganate", 158.034},
    {"K2SO4", "Potassium sulfate", 174.259},
    {"K2SO3", "Potassium sulfite", 158.260},
    {"K2C4H4O6", "Potassium tartrate", 226.268},
    {"KCNS", "Potassium thiocyanate", 97.181},
    {"CH3CH2CH2OH", "Propan-1-ol", 60.095},
    {"CH3CHOHCH3", "Propan-2-ol", 60.095},
    {"C5H5N", "Pyridine", 79.100},
    {"C6H6O2", "Resorcinol", 110.111},
    {"C12H22O11", "Saccharose", 342.296},
    {"AgNO3", "Silver nitrate", 169.873},
    {"Ag2SO4", "Silver sulfate", 311.799},
    {"NaC2H3O2", "Sodium acetate", 82.034},
    {"Na3AsO4", "Sodium arsenate", 207.889},
    {"NaBr", "Sodium bromide", 102.894},
    {"Na2CO3", "Sodium carbonate", 105.988},
    {"NaClO3", "Sodium chlorate", 106.441},
    {"NaCl", "Sodium chloride", 58.443},
    {"Na2CrO4", "Sodium chromate", 161.973},
    {"Na3C6H5O7", "Sodium citrate", 258.069},
    {"Na2Cr2O7", "Sodium dichromate", 261.968},
    {"NaH2PO4", "Sodium dihydrogen phosphate", 119.977},
    {"HCOONa", "Sodium formate", 68.007},
    {"NaHCO3", "Sodium hydrogen carbonate", 84.007},
    {"Na2HPO4", "Sodium hydrogen phosphate", 141.959},
    {"NaHC4H4O6", "Sodium hydrogen tartrate", 172.069},
    {"NaOH", "Sodium hydroxide", 39.997},
    {"NaNO3", "Sodium nitrate", 84.995},
    {"NaNO2", "Sodium nitrite", 68.995},
    {"Na3PO4", "Sodium phosphate", 163.941},
    {"NaKC4H4O6", "Sodium potassium tartrate", 210.159},
    {"Na2SO4", "Sodium sulfate", 142.042},
    {"Na2S", "Sodium sulfide", 78.045},
    {"Na2SO3", "Sodium sulfite", 126.043},
    {"Na2C4H4O6", "Sodium tartrate", 194.050},
    {"Na2S2O3", "Sodium thiosulfate", 158.108},
    {"SrCl2", "Strontium chloride", 158.526},
    {"Sr(NO3)2", "Strontium nitrate", 211.630},
    {"SrSO4", "Strontium sulfate", 183.683},
    {"H2SO4", "Sulfuric acid", 98.078},
    {"H2SO3", "Sulfurous acid", 82.079},
    {"H2C4H4O6", "Tartaric acid", 150.087},
    {"CH4N2S", "Thiourea", 76.121},
    {"SnCl2", "Tin(II) chloride", 189.616},
    {"SnCl4", "Tin(IV) chloride", 260.522},
    {"CCl3COOH", "Trichloroacetic acid", 163.387},
    {"(HOCH2)3CNH2", "Tris(hydroxymethyl)aminomethane", 121.135},
    {"(NH2)2CO", "Urea", 60.055},
    {"C3H7NO2", "Urethane", 89.093},
    {"ZnBr2", "Zinc bromide", 225.188},
    {"ZnCl2", "Zinc chloride", 136.286},
    {"Zn(NO3)2", "Zinc nitrate", 189.390},
    {"ZnSO4", "Zinc sulfate", 161.443},
}};

TEST(TableChecks, KeepsTheListedRowsInStoredOrder)
{
    // ASSERT on the count stops the test before the loop could index past kListed's 176 entries;
    // the messages use one-based row numbers.
    ASSERT_EQ(rows.size(), kListed.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].formula, kListed[i].formula) << "row " << i + 1;
        EXPECT_EQ(rows[i].name, kListed[i].name) << "row " << i + 1;
        // Weights are compared exactly, not within a tolerance, so even an edit to a weight's last
        // digit fails.
        EXPECT_EQ(rows[i].formulaWeight, kListed[i].formulaWeight) << "row " << i + 1;
    }
}

TEST(TableChecks, SourceKindsHydratesAndHazardsStayInTheirForms)
{
    // Counts solution-sourced rows; each comparison adds 1 or 0.
    int solutions = 0;
    for (const auto& row : rows) {
        solutions += row.sourceKind == data::SourceKind::Solution;
        // hydrateName must accept every stored hydrateTenths value, including the 0 of rows
        // without a hydrate.
        EXPECT_TRUE(data::hydrateName(row.hydrateTenths).has_value()) << row.name << ": " << row.hydrateTenths;
        // special is the fourth hazard value and may not exceed 2.
        EXPECT_LE(row.special, 2) << row.name;
        EXPECT_GT(row.reagentPercent, 0) << row.name;
        EXPECT_LE(row.reagentPercent, 100) << row.name;
        // A solid is taken as pure, so its reagent percentage must be exactly 100.
        if (row.sourceKind == data::SourceKind::Solid) {
            EXPECT_EQ(row.reagentPercent, 100) << row.name << " is taken as a solid";
        }
        // Synonyms form a ';'-separated list with no trailing separator and no empty entry between
        // two separators.
        EXPECT_FALSE(row.synonyms.view().ends_with(";")) << row.name;
        EXPECT_EQ(row.synonyms.view().find(";;"), std::string_view::npos) << row.name;
    }
    // Exactly 39 rows are sourced as solutions, so adding or changing such a row means updating
    // this count.
    EXPECT_EQ(solutions, 39);
}

// Full expected contents of one row. row is one-based; hazard lists health, flammability,
// instability and special; sourceKind holds the raw enumerator value; coefficients are the seven
// polynomial terms from the constant upwards.
struct Defining {
    int row;
    const char* cas;
    const char* synonyms;
    std::array<int, 4> hazard; // health, flammability, instability, special
    double temperature;
    double reagentPercent;
    int limit;
    int sourceKind;
    int hydrateTenths;
    const char* hydrateCas;
    std::array<double, 7> coefficients;
};

// The rows whose every field the table's definition fixes. Chromium(III) sulfate carries the CAS number of
// its octadecahydrate, 13520-66-6, in place of aluminium sulfate octadecahydrate's " 7784-31-8".
const std::array<Defining, 12> kDefining = {{
    {3,
     "64-19-7",
     "Glacial acetic acid; Methanecarboxylic acid; Ethanoic acid; Vinegar acid",
     {3, 2, 0, 0},
     20,
     99.8,
     100,
     1,
     0,
     "",
     {0.9980128, 0.001527862, -8.011653e-06, 2.155491e-07, -7.490517e-09, 9.574557e-11, -4.434512e-13}},
    {2,
     "60-35-5",
     "Acetic acid amide; Ethanamide; Methanecarboxamide",
     {2, 1, 1, 0},
     15,
     100,
     6,
     0,
     0,
     "",
     {0.999099, 0.000639, 1.71e-05, 0, 0, 0, 0}},
    {7,
     "13473-90-0",
     "Aluminum trinitrate; Nitric acid, aluminum salt",
     {2, 1, 2, 1},
     20,
     100,
     0,
     0,
     90,
     "7784-27-2",
     {0, 0, 0, 0, 0, 0, 0}},
    {33,
     "75-15-0",
     "Carbon bisulfide; Carbon bisulphide; Dithiocarbonic anhydride; Sulphocarbonic anhydride",
     {3, 4, 0, 0},
     20,
     100,
     0,
     1,
     0,
     "",
     {1.262, 0, 0, 0, 0, 0, 0}},
    {39,
     "64093-79-4",
     "Chromic sulfate; dichromium sulfate; sulfuric acid, chromium salt",
     {1, 0, 0, 0},
     15,
     100,
     40,
     0,
     180,
     "13520-66-6",
     {0.9993591, 0.00866466, 0.0001217923, -3.715347e-06, 1.686808e-07, -3.524769e-09, 2.81692e-11}},
    {47,
     "7758-98-7",
     "Cupric sulfate; Cupric sulphate; Sulfuric acid copper(2+) salt",
     {2, 0, 0, 0},
     18,
     100,
     20,
     0,
     50,
     "7758-99-8",
     {0.999979, 0.009835986, 3.758941e-05, 3.777618e-06, -4.315651e-07, 2.895321e-08, -6.271091e-10}},
    {15,
     "6484-52-2",
     "Nitric acid, ammonium salt",
     {0, 0, 3, 1},
     20,
     100,
     50,
     0,
     0,
     "",
     {0.9981375, 0.004145303, -5.587149e-06, 9.841181e-07, -3.631173e-08, 6.876145e-10, -4.901487e-12}},
    {63,
     "7647-01-0",
     "Muriatic acid; Hydrogen chloride",
     {3, 0, 1, 0},
     20,
     37.2,
     40,
     1,
     0,
     "",
     {0.998137, 0.005109012, -4.34875e-05, 3.503481e-06, -1.013667e-07, 1.098746e-09, -2.966299e-12}},
    {64,
     "74-90-8",
     "Hydrogen cyanide solution; Prussic acid; Carbon hydride nitride; Formonitrile",
     {4, 4, 2, 0},
     15,
     2,
     16,
     1,
     0,
     "",
     {1.001084, -0.003880375, 0.0009420996, -0.0001554158, 9.936418e-06, -2.277237e-07, 0}},
    {141,
     "7647-14-5",
     "Common salt",
     {1, 0, 0, 0},
     20,
     100,
     26,
     0,
     0,
     "",
     {0.9981675, 0.007151519, -5.257012e-06, 2.564839e-06, -1.402763e-07, 4.3789e-09, -5.298059e-11}},
    {148,
     "7558-79-4",
     "Disodium hydrogen phosphate; Monohydrogen sodium phosphate; Disodium acid phosphate; Phosphoric acid, disodium "
     "salt",
     {1, 0, 1, 0},
     20,
     100,
     6,
     0,
     120,
     "10039-32-4",
     {0.9978636, 0.01125766, -0.001497443, 0.0007448203, -0.0001918803, 2.506787e-05, -1.307189e-06}},
    {163,
     "7664-93-9",
     "Sulphuric acid; Hydrogen sulfate; Dihydrogen sulfate; Oil of vitriol; Battery acid",
     {3, 0, 2, 2},
     20,
     96,
     100,
     1,
     0,
     "",
     {0.9998006, 0.006021363, 6.771489e-05, -1.071552e-06, 1.612774e-09, 2.644747e-10, -2.185199e-12}},
}};

TEST(TableChecks, KeepsTheDefiningRowsExactly)
{
    for (const auto& d : kDefining) {
        // d.row is one-based, hence the -1; row 141, Sodium chloride, is index 140, as in the
        // density test.
        const auto& row = rows[static_cast<std::size_t>(d.row - 1)];
        SCOPED_TRACE(row.name.str());
        EXPECT_EQ(row.cas, d.cas);
        EXPECT_EQ(row.synonyms, d.synonyms);
        // The four hazard fields are packed into one array, so a single comparison covers them and
        // a failure prints both sides whole.
        EXPECT_EQ((std::array<int, 4>{row.health, row.flammability, row.instability, row.special}), d.hazard);
        EXPECT_EQ(row.densityTemperature, d.temperature);
        EXPECT_EQ(row.reagentPercent, d.reagentPercent);
        EXPECT_EQ(row.densityLimit, d.limit);
        EXPECT_EQ(static_cast<int>(row.sourceKind), d.sourceKind); // the table's column: 0 solid, 1 solution
        EXPECT_EQ(row.hydrateTenths, d.hydrateTenths);
        EXPECT_EQ(row.hydrateCas, d.hydrateCas);
        // std::array equality compares all seven coefficients exactly, zeros included.
        EXPECT_EQ(row.densityCoefficients, d.coefficients);
    }
}

// Matches by address rather than contents, so it only recognises references into rows itself; a
// copy of a defining row would not match.
bool isDefining(const CompoundRecord& row)
{
    return std::any_of(kDefining.begin(), kDefining.end(),
                       [&](const Defining& d) { return &rows[static_cast<std::size_t>(d.row - 1)] == &row; });
}

TEST(TableChecks, PolynomialsStayPlausibleAndStartAtWater)
{
    for (const auto& row : rows) {
        // Rows without a polynomial are covered by the next test.
        if (!row.hasDensityPolynomial())
            continue;
        SCOPED_TRACE(row.name.str());
        // densityLimit is the highest concentration the scan below evaluates, so it must lie above
        // 0 and at most 100.
        EXPECT_GT(row.densityLimit, 0);
        EXPECT_LE(row.densityLimit, 100);
        // The defining polynomials of Copper(II) sulfate, Hydrocyanic acid and Sulfuric acid start up to
        // 0.002 g/mL off water and are kept as defined; every fitted one is pinned to water.
        if (!isDefining(row)) {
            // At 0 % the polynomial is its constant term, which must lie within 0.001 g/mL of pure
            // water at the row's temperature; a fitted row at 20 °C needs a constant between about
            // 0.9972 and 0.9992.
            EXPECT_NEAR(data::SolutionDensity(0, row.densityCoefficients), data::WaterDensity(row.densityTemperature),
                        0.001);
        }
        // The start values lie outside any plausible density, so the first sample replaces both.
        double lowest = 10;
        double highest = 0;
        // Samples every 0.1 % from 0 up to densityLimit inclusive, which is 261 evaluations for a
        // limit of 26; the integer counter avoids the drift that adding 0.1 repeatedly would
        // bring.
        for (int tenth = 0; tenth <= 10 * row.densityLimit; ++tenth) {
            const double rho = data::SolutionDensity(tenth / 10.0, row.densityCoefficients);
            lowest = std::min(lowest, rho);
            highest = std::max(highest, rho);
        }
        // Every sample must stay within 0.6 to 2.5 g/mL, which catches a polynomial that turns
        // implausible anywhere in its range.
        EXPECT_GE(lowest, 0.6);
        EXPECT_LE(highest, 2.5);
    }
}

TEST(TableChecks, RowsWithoutAPolynomialHoldOneDensityOrNone)
{
    // Exactly these rows hold a single constant density instead of a polynomial; the set must
    // match found both ways, so a row that gains or loses its value fails.
    const std::set<std::string> singleValues = {"Acetaldehyde",
                                                "Acetone",
                                                "Acetonitrile",
                                                "Butan-1-ol",
                                                "Butanoic acid",
                                                "Carbon disulfide",
                                                "Chloroform",
                                                "Dichloroacetic acid",
                                                "Ethyl ether",
                                                "Formaldehyde",
                                                "Hexafluorosilicic acid",
                                                "Hydrofluoric acid",
                                                "Hydroiodic acid",
                                                "Isobutanol",
                                                "Methyl acetate",
                                                "Nicotine",
                                                "Pentan-1-ol",
                                                "Perchloric acid",
                                                "Pyridine",
                                                "Sulfurous acid"};
    std::set<std::string> found;
    for (const auto& row : rows) {
        if (row.hasDensityPolynomial())
            continue;
        SCOPED_TRACE(row.name.str());
        const auto& a = row.densityCoefficients;
        // Without a polynomial, every coefficient past the constant must be zero; the constant
        // alone is then either 0, for no density, or the single stored value.
        EXPECT_TRUE(std::all_of(a.begin() + 1, a.end(), [](double c) { return c == 0; }));
        if (a[0] != 0) {
            found.insert(row.name.str());
            EXPECT_GE(a[0], 0.6);
            EXPECT_LE(a[0], 2.5);
            EXPECT_GT(row.reagentPercent, 0);
        }
    }
    // Set comparison ignores order and reports both missing and extra names.
    EXPECT_EQ(found, singleValues);
}

// A reagent taken as supplied (a liquid or a concentrated solution) must come with its density, or diluting it
// from the bottle gives no result until the user finds one. Hydrazine hydrate has no trustworthy published
// value and is the one exception.
TEST(TableChecks, EveryReagentTakenAsASolutionHasADensityExceptHydrazine)
{
    for (const auto& row : rows) {
        // Only solution-sourced rows are checked here.
        if (row.sourceKind != data::SourceKind::Solution)
            continue;
        // A density counts if the row has a polynomial or a nonzero single value in the constant
        // slot.
        const bool hasDensity = row.hasDensityPolynomial() || row.densityCoefficients[0] != 0;
        // The expectation flips for Hydrazine: it must lack a density, so giving it one also fails
        // this test.
        EXPECT_EQ(hasDensity, row.name != "Hydrazine") << row.name;
    }
}

} // namespace
