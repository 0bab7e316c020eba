#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/System.h"

namespace StandIns {

/// The shipped content with some of its files in other words, as a modder would have edited them.
class EditedContent final : public Platform::Content {
public:
    /// By path, such as "data/combat.json"; the texts stand in for files that the shipped content has.
    using Files = std::map<std::string, std::string, std::less<>>;

    EditedContent(const Platform::Content& shipped, Files edited) : m_shipped(shipped), m_edited(std::move(edited)) {}

    std::vector<std::string> List() const override { return m_shipped.List(); }
    std::optional<std::string> Read(std::string_view path, std::size_t limit = std::string::npos) const override;

private:
    const Platform::Content& m_shipped;
    Files m_edited;
};

}  // namespace StandIns
