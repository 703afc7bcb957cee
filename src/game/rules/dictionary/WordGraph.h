#pragma once

#include "game/rules/dictionary/BigEndian.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vorlex {

/// A dictionary as a directed acyclic word graph, walked in place in the bytes of its file. Any bytes are safe to
/// walk. Immutable, so threads may share one.
///
/// A node is a big-endian 32-bit value: the letter in ISO-8859-1 in the top byte, two flags, and the index of its
/// first child in the low 20 bits. Siblings are consecutive nodes.
class WordGraph {
public:
    using NodeIndex = std::uint32_t;

    static constexpr std::size_t kNodeSize = 4;
    static constexpr int kLetterShift = 24;
    static constexpr std::uint32_t kEndOfList = 1U << 21;
    static constexpr std::uint32_t kEndOfWord = 1U << 20;
    static constexpr std::uint32_t kChildMask = kEndOfWord - 1;
    static constexpr NodeIndex kRootList = 1;

    /// A graph without words.
    WordGraph() = default;
    explicit WordGraph(Bytes nodes);

    /// Both take a word's ISO-8859-1 bytes. A whole word counts as a prefix; the empty text is neither.
    [[nodiscard]] bool ContainsWord(std::string_view word) const;
    [[nodiscard]] bool ContainsPrefix(std::string_view word) const;

    /// The node with this letter among the siblings that start at `list`. Letter 0 is none: childless nodes lead to a
    /// node 0 without a letter whose children are itself, which only a walk that spelt 0 would go round.
    [[nodiscard]] std::optional<NodeIndex> FindSibling(NodeIndex list, char16_t letter) const;

    /// Whether the children of each list lie wholly before it, and none in the root list: the order in which the
    /// dictionary tool writes a graph. A walk from the root over such a graph always ends. In a graph with a cycle a
    /// beginning could grow without end, so that a search of a board would try every chain of tiles; no graph with a
    /// cycle is in this order. One pass over the nodes, in place.
    [[nodiscard]] bool IsInFileOrder() const;

    [[nodiscard]] const Bytes& Nodes() const { return m_nodes; }
    [[nodiscard]] std::size_t NodeCount() const { return m_nodes.size() / kNodeSize; }

    /// An index beyond the graph reads as a node that ends its list, has no letter and ends no word.
    [[nodiscard]] std::uint32_t readLong(NodeIndex node) const
    {
        return node < NodeCount() ? ReadBigEndian(std::span(m_nodes).subspan(node * kNodeSize).first<kNodeSize>())
                                  : kEndOfList;
    }
    [[nodiscard]] std::uint8_t readChar(NodeIndex node) const { return readLong(node) >> kLetterShift; }
    [[nodiscard]] bool isEndList(NodeIndex node) const { return (readLong(node) & kEndOfList) != 0; }
    [[nodiscard]] bool isEndWord(NodeIndex node) const { return (readLong(node) & kEndOfWord) != 0; }
    [[nodiscard]] NodeIndex getOffset(NodeIndex node) const { return readLong(node) & kChildMask; }

private:
    [[nodiscard]] std::optional<NodeIndex> Walk(std::string_view word) const;

    Bytes m_nodes;
};

} // namespace Vorlex
