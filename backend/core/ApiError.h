#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Backend {

/// Refuses a request: its transaction is rolled back and the app gets the message and the description.
class ApiError : public std::runtime_error {
public:
    // The messages that the app tells apart.
    static constexpr auto kWrongPassword = "wrong password";
    static constexpr auto kUnknownUsername = "unknown username";
    static constexpr auto kUserAlreadyExists = "user already exists";
    static constexpr auto kInternalError = "internal error";
    static constexpr auto kWrongUser = "wrong user";
    static constexpr auto kUserNotFound = "user_not_found";
    static constexpr auto kInvalidReceipt = "invalid receipt";
    static constexpr auto kEntityNotFound = "entity not found";
    static constexpr auto kUserHasNoEmail = "user_has_no_email";
    static constexpr auto kSendingEmailFailed = "cannot_send_mail";
    static constexpr auto kInvalidTeamName = "invalid teamname";
    static constexpr auto kRoundAlreadyPlayed = "round already played";
    // Those that it treats as any other failure.
    static constexpr auto kBadRequest = "bad request";
    static constexpr auto kInvalidTicket = "invalid ticket";
    static constexpr auto kInsufficientFunds = "insufficient funds";
    static constexpr auto kBlocked = "blocked";

    explicit ApiError(const char* message, std::string description = {})
        : std::runtime_error(message)
        , m_description(std::move(description))
    {
    }

    [[nodiscard]] const std::string& Description() const { return m_description; }

private:
    std::string m_description;
};

/// Refuses the request as a bad one unless the condition holds.
inline void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw ApiError(ApiError::kBadRequest, complaint);
}

} // namespace Backend
