#include "game/rules/dictionary/WordGraph.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace Vorlex {
namespace {

/// Siblings differ in their one-byte letter, so only a damaged file has a longer list.
constexpr std::size_t kMaxSiblings = 256;

} // namespace

WordGraph::WordGraph(Bytes nodes)
    : m_nodes(std::move(nodes))
{
}

bool WordGraph::ContainsWord(std::string_view word) const
{
    const std::optional<NodeIndex> node = Walk(word);
    return node && isEndWord(*node);
}

bool WordGraph::ContainsPrefix(std::string_view word) const
{
    return Walk(word).has_value();
}

std::optional<WordGraph::NodeIndex> WordGraph::FindSibling(NodeIndex list, char16_t letter) const
{
    if (letter == 0)
        return std::nullopt;
    const std::size_t end = std::min(NodeCount(), list + kMaxSiblings);
    for (NodeIndex node = list; node < end; ++node) {
        if (readChar(node) == letter)
            return node;
        if (isEndList(node))
            break;
    }
    return std::nullopt;
}

bool WordGraph::IsInFileOrder() const
{
    // Lists are runs of nodes that end with the flag. A walk takes a list from its first node, or from any node inside
    // it in a damaged file, and never beyond the run: so when every child index points into a run before the one that
    // holds the node, each step of a walk goes back in the file, and node 0, which has no letter, stops it. The root
    // list is the exception, whose children come after it. Without branches, since list ends come at random.
    const std::size_t count = NodeCount();
    const auto node = [&](std::size_t index) {
        std::uint32_t value = 0;
        std::memcpy(&value, m_nodes.data() + index * kNodeSize, kNodeSize);
        return std::endian::native == std::endian::little ? __builtin_bswap32(value) : value;
    };
    if (count == 0)
        return true;
    if ((node(0) & kEndOfList) == 0 || (node(0) >> kLetterShift) != 0)
        return false;

    std::size_t rootEnd = kRootList;
    while (rootEnd + 1 < count && (node(rootEnd) & kEndOfList) == 0)
        ++rootEnd;
    ++rootEnd;
    std::size_t listStart = 0;
    bool isInOrder = true;
    for (std::size_t index = 1; index < count; ++index) {
        const std::uint32_t value = node(index);
        const std::size_t children = value & kChildMask;
        const std::size_t limit = index < rootEnd ? count : listStart;
        // Node 0 and an index beyond the graph hold no letter that a walk could take.
        isInOrder &= (value >> kLetterShift) == 0 || children == 0 || children >= count
            || (children >= rootEnd && children < limit);
        listStart = (value & kEndOfList) != 0 ? index + 1 : listStart;
    }
    return isInOrder;
}

std::optional<WordGraph::NodeIndex> WordGraph::Walk(std::string_view word) const
{
    std::optional<NodeIndex> node;
    for (const char letter : word) {
        node = FindSibling(node ? getOffset(*node) : kRootList, static_cast<unsigned char>(letter));
        if (!node)
            break;
    }
    return node;
}

} // namespace Vorlex
