/*
 * Turns event parameters into compact JSON text, in their given order.
 */
#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

namespace Platform {

std::string ToJsonText(const EventParameters& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    }
    // Bytes that aren't valid UTF-8 become U+FFFD here; the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Platform
