#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Json.h"

namespace StandIns {

/// What the stand-ins were told, as a line of JSON a call. Never give it a key or another secret.
class Journal {
public:
    /// Begins the file afresh. If it can't be written, the game plays on without it.
    explicit Journal(std::string path);

    /// Writes {"service": ..., "call": ...}, followed by the members of `fields`.
    void Write(std::string_view service, std::string_view call, const Engine::Json& fields);
    void Write(std::string_view service, std::string_view call);

    /// Reads back this run's lines: all of them, those of one service, or those of one of its calls.
    std::vector<Engine::Json> Read(std::string_view service = {}, std::string_view call = {}) const;

private:
    std::string m_path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

}  // namespace StandIns
