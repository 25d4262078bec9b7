/*
 * Holds the tolerance rows for volumetric glassware and piston pipettes in a compile-time array
 * and answers queries on them. findGlassware first switches to the other standards system when the
 * kind has no row under the requested one. It then scans every row of that kind, system and class
 * for the smallest nominal that fits the volume. Whether a nominal fits depends on the kind: a
 * single-volume device needs an equal nominal, a graduated one any nominal at or above the volume.
 * standardFlaskVolumesML and glasswareRows read the same array.
 */
#include "data/glassware.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace data {

namespace {

using K = GlasswareKind;
using S = ToleranceSystem;

// Copied from data/reference/glassware-tolerances.csv (the burette's division from its kind column) and,
// converted from µL to mL, piston-pipette-errors.csv; data_glassware_test compares every row with the files.
constexpr std::array kRows = std::to_array<GlasswareRow>({
    {K::VolumetricFlask, S::Iso, 'A', 1, 0.025, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 2, 0.025, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 5, 0.025, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 10, 0.025, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 20, 0.04, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 25, 0.04, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 50, 0.06, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 100, 0.1, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 200, 0.15, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 250, 0.15, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 500, 0.25, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 1000, 0.4, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 2000, 0.6, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 5000, 1.2, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 1, 0.05, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 2, 0.05, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 5, 0.05, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 10, 0.05, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 20, 0.08, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 25, 0.08, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 50, 0.12, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 100, 0.2, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 200, 0.3, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 250, 0.3, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 500, 0.5, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 1000, 0.8, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 2000, 1.2, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'B', 5000, 2.4, 0, 0, "ISO 1042:1998"},
    {K::VolumetricFlask, S::Iso, 'A', 3000, 0.8, 0, 0, "Eichordnung (DE) Anlage 12 Nr. 3.2"},
    {K::VolumetricFlask, S::Iso, 'A', 10000, 2, 0, 0, "Eichordnung (DE) Anlage 12 Nr. 3.2"},
    {K::VolumetricFlask, S::Us, 'A', 25, 0.03, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'A', 50, 0.05, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'A', 100, 0.08, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'A', 250, 0.12, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'A', 500, 0.15, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'A', 1000, 0.3, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'B', 25, 0.06, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'B', 50, 0.1, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'B', 100, 0.16, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'B', 250, 0.24, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'B', 500, 0.3, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::VolumetricFlask, S::Us, 'B', 1000, 0.6, 0, 0, "US Class A (ASTM E288 / NIST; via secondary page)"},
    {K::OneMarkPipette, S::Iso, 'A', 0.5, 0.005, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 1, 0.008, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 2, 0.01, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 5, 0.015, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 10, 0.02, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 20, 0.03, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 25, 0.03, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 50, 0.05, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'A', 100, 0.08, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 0.5, 0.01, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 1, 0.015, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 2, 0.02, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 5, 0.03, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 10, 0.04, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 20, 0.06, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 25, 0.06, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 50, 0.1, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Iso, 'B', 100, 0.15, 0, 0, "ISO 648:2008"},
    {K::OneMarkPipette, S::Us, 'A', 0.5, 0.006, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 0.5, 0.012, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 1, 0.006, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 1, 0.012, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 2, 0.006, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 2, 0.012, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 3, 0.01, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 3, 0.02, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 4, 0.01, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 4, 0.02, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 5, 0.01, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 5, 0.02, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 6, 0.01, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 6, 0.03, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'A', 7, 0.01, 0, 0, "ASTM E969-02(2012)"},
    {K::OneMarkPipette, S::Us, 'B', 7, 0.03, 0, 0, "ASTM E969-02(2012)"},
    {K::Burette, S::Iso, 'A', 1, 0.006, 0, 0.01, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 1, 0.01, 0, 0.01, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 2, 0.01, 0, 0.01, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 2, 0.02, 0, 0.01, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 5, 0.01, 0, 0.01, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 5, 0.02, 0, 0.01, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 5, 0.01, 0, 0.02, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 5, 0.02, 0, 0.02, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 10, 0.02, 0, 0.02, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 10, 0.05, 0, 0.02, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 10, 0.03, 0, 0.05, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 10, 0.05, 0, 0.05, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 25, 0.03, 0, 0.05, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 25, 0.05, 0, 0.05, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 25, 0.05, 0, 0.1, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 25, 0.1, 0, 0.1, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 50, 0.05, 0, 0.1, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 50, 0.1, 0, 0.1, "ISO 385:2005"},
    {K::Burette, S::Iso, 'A', 100, 0.1, 0, 0.2, "ISO 385:2005"},
    {K::Burette, S::Iso, 'B', 100, 0.2, 0, 0.2, "ISO 385:2005"},
    {K::GraduatedPipette, S::Us, 'A', 2, 0.01, 0, 0, "USP <31> (NIST Class A)"},
    {K::GraduatedPipette, S::Us, 'A', 5, 0.02, 0, 0, "USP <31> (NIST Class A)"},
    {K::GraduatedPipette, S::Us, 'A', 10, 0.03, 0, 0, "USP <31> (NIST Class A)"},
    {K::GraduatedCylinder, S::Us, 'A', 5, 0.05, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 5, 0.1, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'A', 10, 0.1, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 10, 0.2, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'A', 25, 0.17, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 25, 0.34, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'A', 50, 0.25, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 50, 0.5, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'A', 100, 0.5, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 100, 1, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'A', 250, 1, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 250, 2, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'A', 500, 2, 0, 0, "ASTM E1272-02(2012)"},
    {K::GraduatedCylinder, S::Us, 'B', 500, 4, 0, 0, "ASTM E1272-02(2012)"},
    {K::PistonPipette, S::Iso, '-', 0.001, 0.00005, 0.00005, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.002, 0.00008, 0.00004, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.005, 0.000125, 0.000075, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.01, 0.00012, 0.00008, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.02, 0.0002, 0.0001, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.05, 0.0005, 0.0002, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.1, 0.0008, 0.0003, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.2, 0.0016, 0.0006, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 0.5, 0.004, 0.0015, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 1, 0.008, 0.003, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 2, 0.016, 0.006, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 5, 0.04, 0.015, 0, "ISO 8655-2:2002"},
    {K::PistonPipette, S::Iso, '-', 10, 0.06, 0.03, 0, "ISO 8655-2:2002"},
});

// Relative equality to one part in 10^9 of the larger magnitude, so a nominal written as a decimal
// literal matches a volume computed in floating point. Example: 1000 and 1000.0000005 differ by
// 5e-7, which is within 1e-6, so they count as equal. Two zeros compare equal, but the callers
// pass only positive volumes.
bool sameVolume(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Flasks and one-mark pipettes deliver a single volume. Every other kind is treated as graduated,
// with its limit holding at any reading up to its nominal.
bool measuresAnyVolume(GlasswareKind kind)
{
    return kind != K::VolumetricFlask && kind != K::OneMarkPipette;
}

// True when at least one row has this kind under this system. Each call scans the whole table.
bool listedUnder(GlasswareKind kind, ToleranceSystem system)
{
    return std::any_of(kRows.begin(), kRows.end(),
                       [&](const GlasswareRow& row) { return row.kind == kind && row.system == system; });
}

} // namespace

// Returns a view of the static array, valid for the life of the program, in the array's order.
std::span<const GlasswareRow> glasswareRows()
{
    return kRows;
}

std::optional<GlasswareRow> findGlassware(GlasswareKind kind, ToleranceSystem system, char glassClass, double volumeML)
{
    // Written as !(v > 0) so that NaN, which fails every comparison, is rejected along with zero
    // and negatives. isfinite then rejects positive infinity.
    if (!(volumeML > 0) || !std::isfinite(volumeML))
        return std::nullopt;
    // Only the system changes, and the class stays as requested. Example: a graduated cylinder
    // requested under ISO is searched among the US rows.
    if (!listedUnder(kind, system))
        system = system == S::Iso ? S::Us : S::Iso;
    const bool anyVolume = measuresAnyVolume(kind);
    std::optional<GlasswareRow> best;
    for (const GlasswareRow& row : kRows) {
        // The class filter is skipped for piston pipettes, whose rows all carry '-'. A class with
        // no rows for that kind and system, such as B for US graduated pipettes, matches nothing.
        if (row.kind != kind || row.system != system || (kind != K::PistonPipette && row.glassClass != glassClass))
            continue;
        // Example: a 7 mL reading on a graduated device fits every nominal from 10 up. On a flask
        // only a nominal of exactly 7 would fit; the table lists none, so the result is empty.
        const bool fits = sameVolume(row.nominalML, volumeML) || (anyVolume && row.nominalML > volumeML);
        if (!fits)
            continue;
        // Keeps the smallest fitting nominal and, among rows of the same nominal, the larger
        // tolerance. Example: an ISO class A burette at 7 mL fits both 10 mL rows, with tolerance
        // 0.02 (division 0.02) and 0.03 (division 0.05). The second replaces the first, so the
        // result is nominal 10, tolerance 0.03, division 0.05.
        if (!best || row.nominalML < best->nominalML ||
            (sameVolume(row.nominalML, best->nominalML) && row.toleranceML > best->toleranceML))
            best = row;
    }
    // Empty when no row fitted, for example when the volume is above every nominal of the kind.
    // The whole row is returned, so the caller also gets randomML, divisionML and standard.
    return best;
}

// Unlike findGlassware, there is no switch to the other system and no class exemption. A system
// and class with no flask rows give an empty list.
std::vector<double> standardFlaskVolumesML(ToleranceSystem system, char glassClass)
{
    std::vector<double> volumes;
    for (const GlasswareRow& row : kRows) {
        if (row.kind == K::VolumetricFlask && row.system == system && row.glassClass == glassClass)
            volumes.push_back(row.nominalML);
    }
    // The table order is not ascending, because the ISO class A rows end with 3000 and 10000 after
    // 5000. Sorting yields ..., 2000, 3000, 5000, 10000.
    std::sort(volumes.begin(), volumes.end());
    return volumes;
}

std::string_view glasswareKindName(GlasswareKind kind)
{
    switch (kind) {
    case K::VolumetricFlask:
        return "volumetric flask";
    case K::OneMarkPipette:
        return "one-mark pipette";
    case K::GraduatedPipette:
        return "graduated pipette";
    case K::GraduatedCylinder:
        return "graduated cylinder";
    case K::Burette:
        return "burette";
    case K::PistonPipette:
        return "piston pipette";
    }
    // Reached only by a value outside the enum.
    return "";
}

} // namespace data
