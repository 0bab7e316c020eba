/*
 * Writes one JSON object a line and reads them back through a second handle on the same path. That
 * works during a run because `Write` flushes each line.
 */
#include "standins/Journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

using Engine::Json;

namespace StandIns {

// "w" empties an old file, and "e" keeps the handle from programs started by exec.
Journal::Journal(std::string path) : m_path(std::move(path)), m_file(std::fopen(m_path.c_str(), "we"), std::fclose) {}

void Journal::Write(std::string_view service, std::string_view call, const Json& fields) {
    if (!m_file) return;
    Json line = {{"service", service}, {"call", call}};
    // A field named "service" or "call" would replace the one set above.
    if (fields.is_object()) line.update(fields);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::fputs((line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n').c_str(), m_file.get());
    std::fflush(m_file.get());
}

void Journal::Write(std::string_view service, std::string_view call) {
    Write(service, call, Json::object());
}

std::vector<Json> Journal::Read(std::string_view service, std::string_view call) const {
    std::vector<Json> lines;
    std::ifstream file(m_path);
    for (std::string text; std::getline(file, text);) {
        Json line = Json::parse(text, nullptr, false);
        // A line that fails to parse is discarded, not thrown, and is skipped here.
        if (!line.is_object()) continue;
        const auto matches = [&](const char* member, std::string_view wanted) {
            return wanted.empty() || line.value(member, "") == wanted;
        };
        if (matches("service", service) && matches("call", call)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace StandIns
