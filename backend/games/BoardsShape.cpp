#include "backend/games/BoardsShape.h"

#include "backend/core/Types.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>

namespace Backend {
namespace {

constexpr std::array<std::string_view, 3> kLists{"board", "bonus", "words"};

/// Follows the text's parts as they are read, and stops at the first that is out of place. A member of a board other
/// than the three lists may hold anything, as reading a board passes it over.
class Shape final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Other(); }
    bool boolean(bool /*value*/) override { return Other(); }
    bool number_integer(number_integer_t /*value*/) override { return Other(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Other(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Other(); }
    bool binary(binary_t& /*value*/) override { return Other(); }
    bool string(string_t& /*value*/) override { return m_passedOver == 0 ? m_depth == kInList : Other(); }

    bool start_array(std::size_t /*size*/) override
    {
        return Open(m_passedOver > 0 || m_depth == kOutside || m_depth == kInBoard);
    }
    bool start_object(std::size_t /*size*/) override
    {
        if (m_passedOver > 0)
            return Open(true);
        m_seen = 0;
        return Open(m_depth == kInBoards);
    }
    bool key(string_t& name) override
    {
        if (m_passedOver > 0)
            return true;
        const auto list = std::ranges::find(kLists, name);
        if (list == kLists.end())
            m_passedOver = m_depth;
        else
            m_seen |= 1U << (list - kLists.begin());
        return true;
    }
    bool end_array() override { return Close(); }
    bool end_object() override
    {
        const bool board = m_passedOver == 0 && m_depth == kInBoard;
        const bool whole = !board || m_seen == (1U << kLists.size()) - 1;
        return Close() && whole;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override
    {
        return false;
    }

private:
    static constexpr int kOutside = 0;
    static constexpr int kInBoards = 1;
    static constexpr int kInBoard = 2;
    static constexpr int kInList = 3;

    /// A value other than a container or a text of a list, which is in place only where it is passed over.
    bool Other()
    {
        if (m_passedOver == 0)
            return false;
        if (m_passedOver == m_depth)
            m_passedOver = 0;
        return true;
    }
    bool Open(bool inPlace)
    {
        ++m_depth;
        return inPlace;
    }
    bool Close()
    {
        if (--m_depth == m_passedOver)
            m_passedOver = 0;
        return true;
    }

    int m_depth = kOutside;
    int m_passedOver = 0; ///< The depth of the member that is being passed over, if any.
    unsigned m_seen = 0;  ///< The lists of the board that is being read.
};

} // namespace

bool IsBoardsShaped(std::string_view text)
{
    Shape shape;
    return Json::sax_parse(text, &shape);
}

} // namespace Backend
