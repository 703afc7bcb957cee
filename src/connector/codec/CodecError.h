#pragma once

#include <stdexcept>

/// The byte-level half of the wire protocol, free of Qt so that client and backend share it. Bytes travel as
/// `std::string` and `std::string_view`; every key is passed in.
namespace Codec {

/// Data that cannot be decoded (damaged, wrongly keyed, too large), or a key of the wrong size.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Codec
