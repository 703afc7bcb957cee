/*
 * Solves a grid by giving ChainSearch a cursor that stands on a list of sibling nodes and moves to
 * a child list with each letter.
 */
#include "game/rules/solver/GraphSearch.h"

#include "game/rules/solver/ChainSearch.h"

#include <optional>

namespace Vorlex {
namespace {

/// Carries the graph node along, so that a chain's next letter costs one step and not a whole look-up.
class GraphCursor {
public:
    explicit GraphCursor(const WordGraph& graph)
        : GraphCursor(graph, WordGraph::kRootList, false)
    {
    }

    [[nodiscard]] GraphCursor After(char16_t letter) const
    {
        // Needs a list to search: ChainSearch goes on only from the start cursor or one whose
        // CanGrow is true.
        const std::optional<WordGraph::NodeIndex> node = m_graph.FindSibling(*m_children, letter);
        if (!node)
            return {m_graph, std::nullopt, false};
        // A childless node still counts as able to grow; its child index 0 leads to node 0, where
        // no letter matches.
        return {m_graph, m_graph.getOffset(*node), m_graph.isEndWord(*node)};
    }

    [[nodiscard]] bool IsWord() const { return m_isWord; }
    [[nodiscard]] bool CanGrow() const { return m_children.has_value(); }

private:
    GraphCursor(const WordGraph& graph, std::optional<WordGraph::NodeIndex> children, bool isWord)
        : m_graph(graph)
        , m_children(children)
        , m_isWord(isWord)
    {
    }

    const WordGraph& m_graph;
    std::optional<WordGraph::NodeIndex> m_children;
    bool m_isWord;
};

} // namespace

std::vector<SolvedWord> SolveGrid(const Grid& grid, const WordGraph& dictionary)
{
    return ChainSearch::Run(grid, GraphCursor(dictionary));
}

} // namespace Vorlex
