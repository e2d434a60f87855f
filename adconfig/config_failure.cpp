/*
 * Copies both views into one owned string before logging it at error level.
 */
#include "adconfig/config_failure.hpp"

#include <string>

#include "platform/core/log.hpp"

void reportConfigFailure(std::string_view why) { engine::log().error(std::string(kConfigFailurePrefix) + std::string(why)); }
