/*
 * Answers canvas queries from a table in memory and payments from a sheet. The constructor fills
 * graph with the currency and the package prices; GraphGet looks a query up there and replies
 * after a short delay, while Pay replies once the player has chosen. Both report through a Result
 * that carries either a text or an error.
 */
#include "platform/desktop/DesktopSocialCanvas.h"

#include "platform/desktop/SimulatedSheet.h"
#include "platform/engine/time/TimedCall.h"

#include <QRandomGenerator>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr Engine::Seconds kAnswerDelay{0.2};

std::map<QString, QString> Answers()
{
    std::map<QString, QString> answers{
        {"/me/?fields=currency", R"({"currency": {"user_currency": "USD", "usd_exchange_inverse": 1}})"}};
    const std::pair<const char*, double> packages[] = {{"coins_200", 0.99},
                                                       {"coins_550", 2.49},
                                                       {"coins_1800", 6.99},
                                                       {"coins_6500", 19.99},
                                                       {"coins_150000", 299.99}};
    // The bare package id is the key, so the query for a price is "coins_200" itself, with no
    // leading slash.
    for (const auto& [id, dollars] : packages) {
        const Json answer{{"url", std::string("https://apps.example.org/vorlex/") + id},
                          {"data", {{"price", {{{"currency", "USD"}, {"amount", dollars}}}}}}};
        answers[id] = QString::fromStdString(answer.dump());
    }
    return answers;
}

QString NewId()
{
    // The shift drops one bit, which keeps the number below 2^63, so it also fits a signed 64-bit
    // integer.
    return QString::number(QRandomGenerator::system()->generate64() >> 1);
}

} // namespace

DesktopSocialCanvas::DesktopSocialCanvas()
    : graph(Answers())
{
}

void DesktopSocialCanvas::GraphGet(const QString& query, Engine::Callback<Result> callback)
{
    // The whole query has to match a key exactly. The result is fixed here, so a change to graph
    // during the delay does not alter this answer.
    const auto found = graph.find(query);
    const Result result =
        found == graph.end() ? Result{.error = "Unsupported get request"} : Result{.text = found->second};
    Engine::TimedCall::After(kAnswerDelay, {&m_owner, [callback, result] { callback(result); }});
}

void DesktopSocialCanvas::Pay(const PayRequest& request, Engine::Callback<Result> callback)
{
    const auto answer = [callback](std::optional<int> choice) {
        if (!choice) {
            callback({.error = "User canceled"});
            return;
        }
        // Both ids are drawn anew for each payment, so paying twice for one product gives two
        // different payments.
        const Json payment{{"payment_id", NewId().toStdString()},
                           {"signed_request", "simulated." + NewId().toStdString()},
                           {"status", "completed"}};
        callback({.text = QString::fromStdString(payment.dump())});
    };
    SimulatedSheet::Show({.title = "Pay", .body = request.product, .choices = {"Pay"}}, {&m_owner, answer});
}

} // namespace Platform
