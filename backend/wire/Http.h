/*
 * Pairs an answer's body with its status, whose values are the HTTP codes.
 */
#pragma once

#include <string>

namespace Backend {

enum class HttpStatus { Ok = 200, BadRequest = 400, NotFound = 404, PayloadTooLarge = 413, ServerError = 500 };

struct HttpAnswer {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
};

} // namespace Backend
