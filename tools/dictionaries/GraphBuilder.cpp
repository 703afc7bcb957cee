#include "tools/dictionaries/GraphBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace Vorlex::Dictionaries {
namespace {

using Words = std::span<const FoldedWord>;
/// A run of nodes. A string, because that comes with a hash and keeps short runs off the heap.
using NodeList = std::u32string;

/// Childless nodes point to node 0, which ends its list and has no letter, so that every walk stops there.
constexpr WordGraph::NodeIndex kNoChildren = 0;

std::uint8_t LetterAt(const FoldedWord& word, std::size_t depth)
{
    return depth < word.size() ? word[depth] : 0;
}

/// Takes the leading words that have the same letter at this depth.
Words TakeGroup(Words& words, std::size_t depth)
{
    const std::uint8_t letter = LetterAt(words.front(), depth);
    const auto end =
        std::ranges::find_if(words, [&](const FoldedWord& word) { return LetterAt(word, depth) != letter; });
    const Words group(words.begin(), end);
    words = words.subspan(group.size());
    return group;
}

class GraphBuilder {
public:
    NodeList Build(Words words) &&
    {
        // The root list is finished last but must start at node 1, so its room is set aside.
        m_nodes.assign(1, WordGraph::kEndOfList);
        for (Words rest = words; !rest.empty(); TakeGroup(rest, 0))
            m_nodes.push_back(0);

        const NodeList root = Siblings(words, 0);
        std::ranges::copy(root, m_nodes.begin() + WordGraph::kRootList);
        return std::move(m_nodes);
    }

private:
    /// The list of the letters at `depth`, for words that agree before it and all reach it.
    NodeList Siblings(Words words, std::size_t depth)
    {
        NodeList list;
        while (!words.empty()) {
            const Words group = TakeGroup(words, depth);
            const bool endsWord = LetterAt(group.front(), depth + 1) == 0;
            const Words longer = group.subspan(endsWord ? 1 : 0);
            list.push_back(std::uint32_t{group.front()[depth]} << WordGraph::kLetterShift
                           | (words.empty() ? WordGraph::kEndOfList : 0) | (endsWord ? WordGraph::kEndOfWord : 0)
                           | (longer.empty() ? kNoChildren : Share(Siblings(longer, depth + 1))));
        }
        return list;
    }

    WordGraph::NodeIndex Share(const NodeList& list)
    {
        const auto [entry, isNew] = m_lists.try_emplace(list, static_cast<WordGraph::NodeIndex>(m_nodes.size()));
        if (isNew)
            m_nodes += list;
        if (m_nodes.size() > WordGraph::kChildMask + 1)
            throw std::length_error("The graph has more nodes than a child index can name.");
        return entry->second;
    }

    NodeList m_nodes;
    std::unordered_map<NodeList, WordGraph::NodeIndex> m_lists;
};

} // namespace

void SortWords(std::vector<FoldedWord>& words)
{
    // Word lists come nearly sorted, which a merge sort profits from.
    std::ranges::stable_sort(words);
    words.erase(std::ranges::unique(words).begin(), words.end());
}

WordGraph BuildGraph(Words sortedWords)
{
    Bytes bytes;
    for (const char32_t node : GraphBuilder().Build(sortedWords))
        AppendBigEndian(bytes, node);
    return WordGraph(std::move(bytes));
}

} // namespace Vorlex::Dictionaries
