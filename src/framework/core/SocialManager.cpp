/*
 * Passes a share request to the platform with the item's object name and an answer method, then
 * keeps the caller's callback until the answer comes back through SocialShareDone. There is one
 * callback slot for the three kinds of share, so a newer request replaces the callback of one
 * still unanswered. The two availability answers are fetched on first use and kept with the
 * object.
 */
#include "framework/core/SocialManager.h"

#include <utility>

namespace Framewell {
namespace {

constexpr auto kAnswerMethod = "SocialShareDone";

/// Asks once; a question that fails leaves the answer false for good.
bool AskOnce(std::optional<bool>& answer, bool (Platform::Sharing::*question)() const)
{
    if (!answer) {
        // Stored before the question is asked, so that one that throws is not asked again.
        answer = false;
        answer = (SocialManager::GetSocialUtils().*question)();
    }
    return *answer;
}

} // namespace

void SocialManager::TwitterShare(const QString& message, ShareCallback callback, const OptionalText& imagePath,
                                 const OptionalText& url)
{
    GetSocialUtils().share(message, imagePath, url, Item()->objectName(), kAnswerMethod);
    m_callback = std::move(callback);
}

bool SocialManager::IsTwitterAvailable()
{
    return AskOnce(m_isTwitterAvailable, &Platform::Sharing::isTwitterAvailable);
}

void SocialManager::SMSShare(const QString& message, ShareCallback callback, const OptionalText& imagePath)
{
    GetSocialUtils().smsShare(message, imagePath, Item()->objectName(), kAnswerMethod);
    m_callback = std::move(callback);
}

bool SocialManager::IsSMSAvailable()
{
    return AskOnce(m_isSMSAvailable, &Platform::Sharing::isSMSAvailable);
}

void SocialManager::EmailShare(const QString& subject, const QString& body, const QString& recipient,
                               const OptionalText& imagePath, ShareCallback callback)
{
    GetSocialUtils().emailShare(recipient, subject, body, imagePath, Item()->objectName(), kAnswerMethod);
    m_callback = std::move(callback);
}

void SocialManager::SocialShareDone(const QString& result)
{
    const QString word = result.trimmed().toLower();
    // The slot is emptied before the callback runs, so a share started from inside it keeps its
    // own callback. Any other word leaves the callback waiting.
    if (word == "true" || word == "false")
        std::exchange(m_callback, nullptr)(word == "true");
}

} // namespace Framewell
