#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Keeps its members in order. Only source files include the full <nlohmann/json.hpp>: it is slow to compile.
using Json = nlohmann::ordered_json;

}  // namespace Engine
