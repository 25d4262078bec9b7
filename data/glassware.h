// Maximum permissible errors of volumetric glassware and piston pipettes, by kind, standard, class and
// nominal volume, with the lookup that picks the device for a volume. The rows and their sources are in
// data/reference/glassware-tolerances.csv and piston-pipette-errors.csv; a test keeps the two in step.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace data {

enum class GlasswareKind {
    VolumetricFlask,
    OneMarkPipette,
    GraduatedPipette,
    GraduatedCylinder,
    Burette,
    PistonPipette
};

// Which family of standards a limit comes from: ISO (with the German verification ordinance, which agrees
// with ISO 1042 class A) or the US class values (ASTM, NIST, USP).
enum class ToleranceSystem { Iso, Us };

struct GlasswareRow {
    GlasswareKind kind;
    ToleranceSystem system;
    char glassClass;           // 'A' or 'B'; '-' for a piston pipette, which has no class
    double nominalML;          // nominal volume, mL
    double toleranceML;        // maximum permissible error, +- mL (a piston pipette's systematic error)
    double randomML;           // a piston pipette's maximum random error (a standard deviation), mL; 0 otherwise
    double divisionML;         // a burette's smallest scale division, mL; 0 otherwise
    std::string_view standard; // the standard the value comes from, as the source names it
};

// Every row, in the order of the data files.
std::span<const GlasswareRow> glasswareRows();

// The device whose limit applies to a volume measured with that kind of glassware:
// - a volumetric flask or a one-mark pipette measures its nominal volume only, so the nominal must equal the
//   volume (to a part in 10^9);
// - a graduated device (graduated pipette or cylinder, burette, piston pipette) keeps its absolute limit at
//   any reading, so the smallest listed nominal at or above the volume serves; of two burettes of one
//   nominal with different divisions the larger limit is taken.
// Rows of the asked system are searched; a kind the table lists under the other system only (burettes and
// piston pipettes are ISO, cylinders and graduated pipettes US) is found there. The class is ignored for
// piston pipettes. Nothing when the table has no such device; the caller then needs a tolerance entered.
std::optional<GlasswareRow> findGlassware(GlasswareKind kind, ToleranceSystem system, char glassClass, double volumeML);

// The nominal volumes of the volumetric flasks of that system and class, ascending.
std::vector<double> standardFlaskVolumesML(ToleranceSystem system, char glassClass);

// "volumetric flask", "one-mark pipette", ... (lower case, for the report and the window).
std::string_view glasswareKindName(GlasswareKind kind);

} // namespace data
