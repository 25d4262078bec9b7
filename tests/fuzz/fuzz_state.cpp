// Fuzz target of the state file of "brevant-calc prepare --state": the input is the file's bytes, read as
// the tool reads them. A state it accepts is restored into the form's controller and checked like the form
// after a user's action (tests/fuzz/formchecks.h); the state the tool would then write (--json) must load
// again and, restored, write itself unchanged.
#include "cli/preparestate.h"
#include "form/formcontroller.h"
#include "tests/fuzz/checks.h"
#include "tests/fuzz/formchecks.h"
#include "tests/fuzz/targets.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return when;
}

std::string restoreAndWrite(const cli::LoadedState& state, bool check)
{
    form::FormController controller(fixedTime);
    controller.restore(state.compound, state.problem);
    if (check)
        fuzz::checkForm(controller, "state restored");
    return cli::stateToJson(controller).dump();
}

} // namespace

void fuzz::runState(const std::uint8_t* data, std::size_t size)
{
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded())
        return;
    std::string error;
    const auto loaded = cli::stateFromJson(json, error);
    if (!loaded) {
        fuzz::require(!error.empty() && error.find('\n') == std::string::npos,
                      "a refused state gives no one-line reason", error);
        return;
    }
    fuzz::require(error.empty(), "an accepted state left an error", error);

    const std::string written = restoreAndWrite(*loaded, true);
    std::string againError;
    const auto again = cli::stateFromJson(nlohmann::json::parse(written, nullptr, false), againError);
    fuzz::require(again.has_value(), "the state written for an accepted state does not load: " + againError, written);
    fuzz::require(restoreAndWrite(*again, false) == written, "a written state does not write itself unchanged",
                  written);
}
