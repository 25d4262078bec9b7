// Fuzz target of a problem file: the input is the file's bytes, read as "brevant-calc prepare --state" reads
// them and as the desktop program opens them. A state the tool accepts is restored into the form's controller
// and checked like the form after a user's action (tests/fuzz/formchecks.h); the state the tool would then
// write (--json) must load again and, restored, write itself unchanged.
#include "form/formcontroller.h"
#include "form/problemfile.h"
#include "tests/fuzz/checks.h"
#include "tests/fuzz/formchecks.h"
#include "tests/fuzz/targets.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace {

std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return when;
}

std::string restoreAndWrite(const form::LoadedState& state, bool check)
{
    form::FormController controller(fixedTime);
    controller.restore(state.compound, state.problem);
    if (check)
        fuzz::checkForm(controller, "state restored");
    return form::stateToJson(controller).dump();
}

} // namespace

void fuzz::runState(const std::uint8_t* data, std::size_t size)
{
    // The window's way in: anything it refuses is refused in one line, and what it accepts the tool accepts.
    std::string windowError;
    const auto opened =
        form::readProblem(std::string_view(reinterpret_cast<const char*>(data), size), windowError, "Brevant");
    fuzz::require(opened.has_value() == windowError.empty() && windowError.find('\n') == std::string::npos,
                  "the window's refusal is not one line", windowError);

    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded())
        return;
    std::string error;
    const auto loaded = form::stateFromJson(json, error, "brevant-calc");
    fuzz::require(loaded.has_value() || !opened, "the window opens a state the tool refuses", error);
    if (!loaded) {
        fuzz::require(!error.empty() && error.find('\n') == std::string::npos,
                      "a refused state gives no one-line reason", error);
        return;
    }
    fuzz::require(error.empty(), "an accepted state left an error", error);

    const std::string written = restoreAndWrite(*loaded, true);
    std::string againError;
    const auto again = form::stateFromJson(nlohmann::json::parse(written, nullptr, false), againError, "brevant-calc");
    fuzz::require(again.has_value(), "the state written for an accepted state does not load: " + againError, written);
    fuzz::require(restoreAndWrite(*again, false) == written, "a written state does not write itself unchanged",
                  written);
}
