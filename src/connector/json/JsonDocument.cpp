#include "connector/json/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace TessaroConnector {
namespace {

/// Reading, copying and printing a value all recurse, so a hostile text could otherwise overflow the stack.
constexpr int kMaxDepth = 64;

bool IsNestedTooDeep(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t index = 0; index < text.size() && depth <= kMaxDepth; ++index) {
        const char character = text[index];
        if (character == '\\')
            ++index;
        else if (character == '"')
            inText = !inText;
        else if (!inText && (character == '{' || character == '['))
            ++depth;
        else if (!inText && (character == '}' || character == ']'))
            --depth;
    }
    return depth > kMaxDepth;
}

} // namespace

JsonDocument::JsonDocument()
    : m_json(std::make_unique<Json>())
{
}

JsonDocument::JsonDocument(const JsonDocument& other)
    : m_json(std::make_unique<Json>(other.Data()))
{
}

JsonDocument::JsonDocument(JsonDocument&& other) noexcept = default;

JsonDocument& JsonDocument::operator=(JsonDocument other) noexcept
{
    m_json = std::move(other.m_json);
    return *this;
}

JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view utf8)
{
    if (IsNestedTooDeep(utf8))
        throw JsonError("the JSON text is nested too deep");

    // The parser's own message would quote the text, and with it perhaps a credential.
    JsonDocument document;
    document.Data() = Json::parse(utf8, nullptr, /*allow_exceptions=*/false);
    if (document.Data().is_discarded())
        throw JsonError("malformed JSON");
    return document;
}

std::string JsonDocument::ToText() const
{
    constexpr int kNoIndentation = -1;
    return m_json->dump(kNoIndentation, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace TessaroConnector
