#include "standins/EditedContent.h"

namespace StandIns {

std::optional<std::string> EditedContent::Read(std::string_view path, std::size_t limit) const {
    const auto edited = m_edited.find(path);
    if (edited == m_edited.end()) return m_shipped.Read(path, limit);
    return edited->second.substr(0, limit);
}

}  // namespace StandIns
