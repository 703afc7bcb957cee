#include "backend/games/BoardsShape.h"

#include <cstddef>

namespace Backend {
namespace {

/// Reads the text from the start, one part after the other, and stops at the first that is out of place.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {
    }

    bool Boards()
    {
        if (!Take('['))
            return false;
        if (!Take(']')) {
            do {
                if (!Board())
                    return false;
            } while (Take(','));
            if (!Take(']'))
                return false;
        }
        return m_at == m_text.size();
    }

private:
    bool Board()
    {
        return Take('{') && List("board") && Take(',') && List("bonus") && Take(',') && List("words") && Take('}');
    }

    /// `"name":[` and the texts of the list.
    bool List(std::string_view name)
    {
        if (!Take('"') || !m_text.substr(m_at).starts_with(name))
            return false;
        m_at += name.size();
        if (!Take('"') || !Take(':') || !Take('['))
            return false;
        if (Take(']'))
            return true;
        do {
            if (!Text())
                return false;
        } while (Take(','));
        return Take(']');
    }

    bool Text()
    {
        if (!Take('"'))
            return false;
        while (m_at < m_text.size()) {
            const auto letter = static_cast<unsigned char>(m_text[m_at]);
            if (letter == '"') {
                ++m_at;
                return true;
            }
            const bool inPlace = letter == '\\' ? Escape() : letter >= 0x80 ? Encoded() : Plain(letter);
            if (!inPlace)
                return false;
        }
        return false;
    }

    /// An ASCII letter other than a control character, which would have been escaped.
    bool Plain(unsigned char letter)
    {
        ++m_at;
        return letter >= 0x20;
    }

    /// One that a dump writes: of a quote, a backslash or a control character.
    bool Escape()
    {
        const std::string_view rest = m_text.substr(m_at + 1);
        if (!rest.empty() && std::string_view(R"("\/bfnrt)").find(rest.front()) != std::string_view::npos) {
            m_at += 2;
            return true;
        }
        const auto isHex = [](char digit) {
            return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f') || (digit >= 'A' && digit <= 'F');
        };
        if (rest.size() < 5 || !rest.starts_with("u00") || !isHex(rest[3]) || !isHex(rest[4]))
            return false;
        m_at += 6;
        return true;
    }

    /// A letter beyond ASCII, well formed in UTF-8: no overlong form, surrogate or number beyond U+10FFFF.
    bool Encoded()
    {
        const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(m_text[m_at + index]); };
        const unsigned char lead = byte(0);
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
            : lead >= 0xE0 && lead <= 0xEF                      ? 3
            : lead >= 0xF0 && lead <= 0xF4                      ? 4
                                                                : 0;
        if (length == 0 || m_at + length > m_text.size())
            return false;
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (byte(1) < low || byte(1) > high)
            return false;
        for (std::size_t index = 2; index < length; ++index) {
            if (byte(index) < 0x80 || byte(index) > 0xBF)
                return false;
        }
        m_at += length;
        return true;
    }

    bool Take(char expected)
    {
        if (m_at >= m_text.size() || m_text[m_at] != expected)
            return false;
        ++m_at;
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

bool IsBoardsShaped(std::string_view text)
{
    return Scanner(text).Boards();
}

} // namespace Backend
