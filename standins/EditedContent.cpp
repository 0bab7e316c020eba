#include "standins/EditedContent.h"

namespace StandIns {

std::optional<std::string> EditedContent::Read(std::string_view path, std::size_t limit) const {
    // Only a file that is shipped can be edited, so that `List` gives every path that reads.
    const auto edited = m_edited.find(path);
    if (edited == m_edited.end() || !m_shipped.Read(path, 0)) return m_shipped.Read(path, limit);
    return edited->second.substr(0, limit);
}

}  // namespace StandIns
