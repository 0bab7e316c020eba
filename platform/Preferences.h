#pragma once

#include <string>
#include <string_view>

#include "platform/Interface.h"

namespace Platform {

/// Integers, floats and texts by key, kept between runs. A key that holds another type reads as the fallback.
class Preferences : public Interface {
public:
    virtual bool Has(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    /// Empty when there is none.
    virtual std::string GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void Delete(std::string_view key) = 0;

    /// For a value that the game can't read: copies the text under `key`, as it stands, into a file of its own in the
    /// data folder, so that it outlives the save that replaces it, and says so in one error line that begins with
    /// `said` and names the file. The same text kept before is not kept twice. While the copy can't be written, the
    /// value stays as it was stored: commits store nothing, and each tries the copy again first. A line beginning
    /// with `said` says so at once, and the line that names the file follows once the copy is written.
    virtual void KeepAside(std::string_view key, std::string_view said) = 0;

    /// Stores every change since the last commit, or none of them. The engine calls it at the end of each frame, and
    /// once more at the exit. What a failed commit didn't store goes with the next.
    virtual void Commit() = 0;

    /// True once when a commit has failed, for the player to be told; then not until a commit has stored everything
    /// and a later one fails. False for a failure that a later commit has already made good.
    virtual bool TakeSaveFailure() = 0;
};

}  // namespace Platform
