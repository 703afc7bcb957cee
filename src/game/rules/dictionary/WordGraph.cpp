#include "game/rules/dictionary/WordGraph.h"

#include <algorithm>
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
    const std::size_t end = std::min(NodeCount(), list + kMaxSiblings);
    for (NodeIndex node = list; node < end; ++node) {
        if (readChar(node) == letter)
            return node;
        if (isEndList(node))
            break;
    }
    return std::nullopt;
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
